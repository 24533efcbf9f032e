# Run by qr_guard_layers: fails, naming each file and header, where FILES include a header of src/ whose folder
# belongs to no library in ALLOWED and that is not SHARED. A header's folder belongs to the nearest of FOLDERS that
# holds it.
#
# Every library has all of src/ on its include path, so every form of a directive counts: quotes or angle brackets,
# blanks before and after the "#", and a quoted name that the compiler finds beside the including file first.
cmake_minimum_required(VERSION 3.25)

foreach(list FILES ALLOWED FOLDERS SHARED)
    string(REPLACE "|" ";" ${list} "${${list}}")
endforeach()

# The header of src/ that an include names, relative to src/, or nothing where it names none.
function(project_header file delimiter name out)
    set(candidates ${SRC}/${name})
    if(delimiter STREQUAL "\"")
        cmake_path(GET file PARENT_PATH folder)
        list(PREPEND candidates ${folder}/${name})
    endif()
    foreach(candidate ${candidates})
        cmake_path(NORMAL_PATH candidate)
        cmake_path(IS_PREFIX SRC ${candidate} NORMALIZE inside)
        if(inside AND NOT IS_DIRECTORY ${candidate} AND EXISTS ${candidate})
            cmake_path(RELATIVE_PATH candidate BASE_DIRECTORY ${SRC})
            set(${out} ${candidate} PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${out} "" PARENT_SCOPE)
endfunction()

set(refused)
foreach(file ${FILES})
    # Matched in the whole text, so that nothing after a name, such as a comment, reaches the list of matches.
    file(READ ${file} text)
    string(REGEX MATCHALL "(^|\n)[ \t]*#[ \t]*include[ \t]*[<\"][^>\"\n]+[>\"]" includes "${text}")
    foreach(include ${includes})
        string(REGEX MATCH "([<\"])([^>\"\n]+)[>\"]$" _ "${include}")
        project_header(${file} "${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}" header)
        if(NOT header OR header IN_LIST SHARED)
            continue()
        endif()
        # The folder of the header, or the nearest folder above it that a library has.
        cmake_path(GET header PARENT_PATH folder)
        while(folder AND NOT folder IN_LIST FOLDERS)
            cmake_path(GET folder PARENT_PATH folder)
        endwhile()
        if(NOT folder IN_LIST ALLOWED)
            cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${SRC} OUTPUT_VARIABLE shown)
            string(APPEND refused "\n  ${shown} includes ${header}")
        endif()
    endforeach()
endforeach()
if(refused)
    message(FATAL_ERROR "${LIBRARY} may include only its own headers and those of the libraries that it links:"
                        "${refused}")
endif()
