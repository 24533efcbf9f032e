# Run by qr_guard_layers: fails, naming each file and header, where FILES include a header of src/ whose folder
# belongs to no library in ALLOWED and that is not SHARED. A header's folder belongs to the nearest of FOLDERS that
# holds it.
cmake_minimum_required(VERSION 3.25)

foreach(list FILES ALLOWED FOLDERS SHARED)
    string(REPLACE "|" ";" ${list} "${${list}}")
endforeach()

set(refused)
foreach(file ${FILES})
    file(STRINGS ${file} includes REGEX "^#include \"[^\"]+\"")
    foreach(line ${includes})
        string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
        if(NOT EXISTS ${SRC}/${header} OR header IN_LIST SHARED)
            continue()
        endif()
        # The folder of the header, or the nearest folder above it that a library has.
        cmake_path(GET header PARENT_PATH folder)
        while(folder AND NOT folder IN_LIST FOLDERS)
            cmake_path(GET folder PARENT_PATH folder)
        endwhile()
        if(NOT folder IN_LIST ALLOWED)
            cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${SRC})
            string(APPEND refused "\n  ${file} includes ${header}")
        endif()
    endforeach()
endforeach()
if(refused)
    message(FATAL_ERROR "${LIBRARY} may include only its own headers and those of the libraries that it links:"
                        "${refused}")
endif()
