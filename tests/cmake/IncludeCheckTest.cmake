# Runs the include check on a tree of two libraries, "low" below "high", with one file of "low" that holds each case
# in turn, and fails naming every case that the check judged otherwise than EXPECTED (Refused or Passed).
cmake_minimum_required(VERSION 3.25)

# An include of the higher library, in each form that the compiler takes.
set(Refused_quoted "#include \"high/High.h\"")
set(Refused_angled "#include <high/High.h>")
set(Refused_indented "    #include \"high/High.h\"")
set(Refused_indented_by_a_tab "\t#include <high/High.h>")
set(Refused_spaced_after_the_hash "# include \"high/High.h\"")
set(Refused_spaced_and_unspaced "#\t include<high/High.h>")
set(Refused_found_beside_the_file "#include \"../high/High.h\"")
set(Refused_after_an_unclosed_bracket "#include \"low/Low.h\" // [sic\n#include \"high/High.h\"")
set(Refused_among_legal_ones "#include <vector>\n#include \"low/Low.h\"\n#include <high/High.h>\n#include <QDir>")

# What the library may include, and what is no include of a project header.
set(Passed_its_own_header "#include \"low/Low.h\"\n#include <low/Low.h>")
set(Passed_its_own_header_found_beside_the_file "#include \"Low.h\"")
set(Passed_a_header_of_a_nested_folder "#include \"low/nested/Nested.h\"")
set(Passed_a_shared_header "#include \"shared/Shared.h\"\n#include <shared/Shared.h>")
set(Passed_headers_from_outside "#include <vector>\n#include <QDir>\n#include \"High.h\"")
set(Passed_an_include_in_a_comment "// #include \"high/High.h\"\n/* #include <high/High.h> */")

set(src ${WORK}/src)
file(REMOVE_RECURSE ${WORK})
foreach(header low/Low.h low/nested/Nested.h high/High.h shared/Shared.h)
    file(WRITE ${src}/${header} "#pragma once\n")
endforeach()

get_cmake_property(variables VARIABLES)
list(FILTER variables INCLUDE REGEX "^${EXPECTED}_")
if(NOT variables)
    message(FATAL_ERROR "There is no case that the check should have ${EXPECTED}.")
endif()
set(wrong)
foreach(case ${variables})
    file(WRITE ${src}/low/Case.cpp "${${case}}\n")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -DSRC=${src} -DFILES=${src}/low/Case.cpp -DALLOWED=low "-DFOLDERS=low|high"
                -DSHARED=shared/Shared.h -DLIBRARY=low -P ${CHECK}
        RESULT_VARIABLE failed
        ERROR_VARIABLE told)
    if(EXPECTED STREQUAL "Refused")
        string(FIND "${told}" "low/Case.cpp includes high/High.h" named)
        if(NOT failed OR named EQUAL -1)
            string(APPEND wrong "\n  ${case} was not refused: ${told}")
        endif()
    elseif(failed)
        string(APPEND wrong "\n  ${case} was refused: ${told}")
    endif()
endforeach()
if(wrong)
    message(FATAL_ERROR "The include check judged these cases wrongly:${wrong}")
endif()
