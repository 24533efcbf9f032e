# The table files of the QR engine. The one that is written last stands for all.
add_executable(make_qr_tables MakeQrTables.cpp)
target_link_libraries(make_qr_tables PRIVATE engine_tables)

add_custom_command(OUTPUT ${QR_BUNDLE_DIR}/qrv40_3.dat
    COMMAND make_qr_tables ${QR_BUNDLE_DIR}
    DEPENDS make_qr_tables
    COMMENT "Writing the QR table files"
)
add_custom_target(qr_tables DEPENDS ${QR_BUNDLE_DIR}/qrv40_3.dat)
add_dependencies(bundle qr_tables)
