# The seven pictures of the emoji palette, each at its size and at twice that.

add_executable(draw_emoji_sheets DrawEmojiSheets.cpp)
target_link_libraries(draw_emoji_sheets PRIVATE mobile)

set(sheets)
foreach(name emoDoList EmoDoMap vf1-123-1 vf1-123-2 au1 au2 au3)
    list(APPEND sheets ${QR_BUNDLE_DIR}/Pictures/${name}.png ${QR_BUNDLE_DIR}/Pictures/${name}@2x.png)
endforeach()
file(GLOB tables ${PROJECT_SOURCE_DIR}/resources/emoji/*.txt)
file(MAKE_DIRECTORY ${QR_BUNDLE_DIR}/Pictures)

# Fontconfig never frees its configuration, which must not fail a build with the sanitizers. Qt's warnings
# are about the desktop session that a build does not have.
add_custom_command(OUTPUT ${sheets}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 QT_LOGGING_RULES=default.warning=false
            $<TARGET_FILE:draw_emoji_sheets> ${PROJECT_SOURCE_DIR}/resources/emoji ${QR_BUNDLE_DIR}/Pictures
    DEPENDS draw_emoji_sheets ${tables}
    COMMENT "Drawing the emoji sheets"
    VERBATIM)
add_custom_target(emoji_sheets DEPENDS ${sheets})
add_dependencies(bundle emoji_sheets)
