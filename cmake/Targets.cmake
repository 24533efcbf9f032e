# The kinds of target that the project is made of.
#
# Every executable lies one folder below the build folder, so that each finds the bundle as ../Resources.

set(QR_BUNDLE_DIR ${PROJECT_BINARY_DIR}/Resources)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/dev-bin)

# All that the programs load at run time. A target that puts something there makes itself a dependency of this one.
add_custom_target(bundle ALL)

# qr_precompiled_headers(NAME HEADERS header... LINKS target...): headers compiled once for many targets.
function(qr_precompiled_headers name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINKS")
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

qr_precompiled_headers(pch_gui HEADERS <QDir> <QImage> <QObject> LINKS Qt6::Gui)
qr_precompiled_headers(pch_widgets HEADERS <QApplication> <QDir> <QMenu> <QPainter> <QtEvents> LINKS Qt6::Widgets)

# qr_library(NAME [WIDGETS] SOURCES file... [LINKS target...] [PRIVATE_LINKS target...]): one folder of src/.
# Only a library marked WIDGETS can use Qt Widgets.
function(qr_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "WIDGETS" "" "SOURCES;LINKS;PRIVATE_LINKS")
    add_library(${name} STATIC ${arg_SOURCES})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC Qt6::Gui ${arg_LINKS} PRIVATE ${arg_PRIVATE_LINKS})
    if(arg_WIDGETS)
        target_link_libraries(${name} PUBLIC Qt6::Widgets)
        target_precompile_headers(${name} REUSE_FROM pch_widgets)
    else()
        target_precompile_headers(${name} REUSE_FROM pch_gui)
    endif()
endfunction()

# qr_program(NAME SOURCES file... LINKS target...): a program that people start.
function(qr_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
    add_executable(${name} ${arg_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    # A library that is not loaded costs no time at the start.
    target_link_options(${name} PRIVATE LINKER:--as-needed)
    add_dependencies(${name} bundle)
endfunction()
