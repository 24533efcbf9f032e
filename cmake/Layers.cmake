# qr_guard_layers(LIBRARY... [SHARED header...]): called once every library of src/ is defined. Each library's files
# may include the headers of its own folders and of the libraries that it links, directly or through another, and the
# SHARED headers; the build refuses any other header of src/ before the library compiles. So a folder that reaches up
# a layer, or across to one beside it, fails even where the linker would not notice.
function(qr_guard_layers)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "SHARED")
    set(libraries ${arg_UNPARSED_ARGUMENTS})
    set(src ${PROJECT_SOURCE_DIR}/src)

    # The folders of each library: those that hold its sources, relative to src/.
    set(all_folders)
    foreach(library ${libraries})
        get_target_property(sources ${library} SOURCES)
        get_target_property(source_dir ${library} SOURCE_DIR)
        set(folders)
        foreach(source ${sources})
            cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
            cmake_path(GET source PARENT_PATH folder)
            cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${src})
            list(APPEND folders ${folder})
        endforeach()
        list(REMOVE_DUPLICATES folders)
        set(folders_of_${library} ${folders})
        list(APPEND all_folders ${folders})
    endforeach()

    foreach(library ${libraries})
        # Every library that it reaches through its links, itself included.
        set(reached ${library})
        set(queue ${library})
        while(queue)
            list(POP_FRONT queue current)
            get_target_property(links ${current} LINK_LIBRARIES)
            foreach(link ${links})
                if(link IN_LIST libraries AND NOT link IN_LIST reached)
                    list(APPEND reached ${link})
                    list(APPEND queue ${link})
                endif()
            endforeach()
        endwhile()
        set(allowed)
        foreach(each ${reached})
            list(APPEND allowed ${folders_of_${each}})
        endforeach()

        set(files)
        foreach(folder ${folders_of_${library}})
            file(GLOB found CONFIGURE_DEPENDS ${src}/${folder}/*.h ${src}/${folder}/*.cpp)
            list(APPEND files ${found})
        endforeach()
        set(stamp ${CMAKE_CURRENT_BINARY_DIR}/layers/${library}.checked)
        string(REPLACE ";" "|" files_argument "${files}")
        string(REPLACE ";" "|" allowed_argument "${allowed}")
        string(REPLACE ";" "|" folders_argument "${all_folders}")
        string(REPLACE ";" "|" shared_argument "${arg_SHARED}")
        add_custom_command(
            OUTPUT ${stamp}
            COMMAND ${CMAKE_COMMAND} -DSRC=${src} "-DFILES=${files_argument}" "-DALLOWED=${allowed_argument}"
                    "-DFOLDERS=${folders_argument}" "-DSHARED=${shared_argument}" -DLIBRARY=${library}
                    -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
            COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
            DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
            COMMENT "Checking the includes of ${library} against its layer"
            VERBATIM)
        add_custom_target(${library}_layer DEPENDS ${stamp})
        add_dependencies(${library} ${library}_layer)
    endforeach()
endfunction()
