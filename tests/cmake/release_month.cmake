# SPDX-License-Identifier: MIT
# The about box's month and year from the time of the sources, run as cmake -P with
# -DPROJECT_SOURCE_DIR: SOURCE_DATE_EPOCH decides where it is set, in UTC, either side of a month's
# and a year's turn; the environment is as it was afterwards.
include(${PROJECT_SOURCE_DIR}/cmake/VornelReleaseDate.cmake)

set(failures "")
foreach(case
        "1102000000|Декабрь 2004 г."   # 2004-12-02 15:06:40
        "1798761599|Декабрь 2026 г."   # 2026-12-31 23:59:59, the last second of a year
        "1798761600|Январь 2027 г."    # 2027-01-01 00:00:00
        "1788220800|Сентябрь 2026 г."  # 2026-09-01 00:00:00
        "1787875200|Август 2026 г.")   # 2026-08-28 00:00:00
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 seconds)
    list(GET parts 1 expected)
    set(ENV{SOURCE_DATE_EPOCH} ${seconds})
    vornel_release_month(got)
    if(NOT got STREQUAL expected)
        string(APPEND failures "\n  SOURCE_DATE_EPOCH=${seconds}: '${got}', expected '${expected}'")
    endif()
    if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "${seconds}")
        string(APPEND failures "\n  SOURCE_DATE_EPOCH changed to '$ENV{SOURCE_DATE_EPOCH}'")
    endif()
endforeach()

set(ENV{SOURCE_DATE_EPOCH} "not a time")
# a bad time is refused at configure time, not written: checked by a child cmake
execute_process(COMMAND ${CMAKE_COMMAND} -DPROJECT_SOURCE_DIR=${PROJECT_SOURCE_DIR}
        -P ${CMAKE_CURRENT_LIST_DIR}/release_month_of_env.cmake
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
if(status EQUAL 0)
    string(APPEND failures "\n  SOURCE_DATE_EPOCH='not a time' was taken")
endif()

if(failures)
    message(FATAL_ERROR "the release month:${failures}")
endif()
