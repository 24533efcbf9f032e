# Run by cpack before it makes the package. Without these tools CPack would make a package that names none of the
# libraries that the programs need, and that cannot start where they are missing.
foreach(tool IN ITEMS dpkg-shlibdeps file)
    find_program(found_${tool} ${tool})
    if(NOT found_${tool})
        message(FATAL_ERROR "${tool} is missing, so the package cannot name what it depends on. "
                            "scripts/package installs it.")
    endif()
endforeach()
