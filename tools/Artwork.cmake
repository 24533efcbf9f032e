# Every resources/artwork/NAME.svg becomes the bundle picture NAME, at the size that the SVG states and at twice that.
# A link among the sources gives a picture a second name. The sources keep to SVG Tiny, which is all that Qt draws, and
# hold no text, so that they look the same whatever fonts are installed.

add_executable(render_artwork RenderArtwork.cpp)
target_link_libraries(render_artwork PRIVATE platform Qt6::Svg)

function(qr_render_artwork source format scale target)
    add_custom_command(OUTPUT ${target}
        COMMAND render_artwork ${source} ${format} ${scale} ${target}
        DEPENDS render_artwork ${source}
        COMMENT "Rendering ${target}"
        VERBATIM)
    target_sources(artwork PRIVATE ${target})
endfunction()

add_custom_target(artwork)
add_dependencies(bundle artwork)
file(MAKE_DIRECTORY ${QR_BUNDLE_DIR}/Pictures)

file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/artwork/*.svg)
foreach(source IN LISTS sources)
    cmake_path(GET source STEM name)
    if(name STREQUAL "nivarobannerbin")
        # Not shown but encoded: it is the content file that a new document starts with.
        qr_render_artwork(${source} gif 1 ${QR_BUNDLE_DIR}/${name}.bin)
    else()
        qr_render_artwork(${source} png 1 ${QR_BUNDLE_DIR}/Pictures/${name}.png)
        qr_render_artwork(${source} png 2 ${QR_BUNDLE_DIR}/Pictures/${name}@2x.png)
    endif()
endforeach()
