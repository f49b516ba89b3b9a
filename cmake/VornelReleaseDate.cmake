# SPDX-License-Identifier: MIT
# The dates a build states, each from its sources, so that the same sources build the same files.

# vornel_changelog_date(VAR): the date of the newest entry of the Debian changelog, the release's
# record, as YYYY-MM-DD:
#  -- The Vornel developers <vornel@example.org>  Wed, 23 Dec 2026 12:00:00 +0000
function(vornel_changelog_date var)
    set(changelog ${PROJECT_SOURCE_DIR}/packaging/debian/changelog)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
    file(STRINGS ${changelog} signed_off REGEX "^ -- " LIMIT_COUNT 1)
    set(date_pattern ">  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    if(NOT signed_off MATCHES "${date_pattern}")
        message(FATAL_ERROR "${changelog}: no date in its newest entry's line '${signed_off}'")
    endif()
    set(day ${CMAKE_MATCH_1})
    set(year ${CMAKE_MATCH_3})
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(FIND months ${CMAKE_MATCH_2} month)
    if(month LESS 0)
        message(FATAL_ERROR "${changelog}: '${CMAKE_MATCH_2}' is no month in '${signed_off}'")
    endif()
    math(EXPR month "${month} + 1")
    string(LENGTH ${day} day_digits)
    if(day_digits EQUAL 1)
        set(day 0${day})
    endif()
    if(month LESS 10)
        set(month 0${month})
    endif()
    set(${var} ${year}-${month}-${day} PARENT_SCOPE)
endfunction()

# vornel_release_month(VAR): the month and year of the release as the about box names them,
# "Январь 2027 г." (the month in the nominative, as a date line stands alone), from the time of
# the sources: SOURCE_DATE_EPOCH where the environment sets it at configure time (as a package
# build does), else the last commit's time in UTC, else the newest changelog entry's date
# (sources without their history).
function(vornel_release_month var)
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
        set(seconds "$ENV{SOURCE_DATE_EPOCH}")
    else()
        execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
            OUTPUT_VARIABLE seconds OUTPUT_STRIP_TRAILING_WHITESPACE
            RESULT_VARIABLE status ERROR_QUIET)
        if(NOT status EQUAL 0)
            set(seconds "")
        endif()
    endif()
    if(seconds STREQUAL "")
        vornel_changelog_date(date)
        string(SUBSTRING ${date} 0 4 year)
        string(SUBSTRING ${date} 5 2 month)
    elseif(seconds MATCHES "^[0-9]+$")
        # string(TIMESTAMP) writes the time SOURCE_DATE_EPOCH names
        set(outer "$ENV{SOURCE_DATE_EPOCH}")
        set(ENV{SOURCE_DATE_EPOCH} ${seconds})
        string(TIMESTAMP year "%Y" UTC)
        string(TIMESTAMP month "%m" UTC)
        set(ENV{SOURCE_DATE_EPOCH} "${outer}")
        if(outer STREQUAL "")
            unset(ENV{SOURCE_DATE_EPOCH})
        endif()
    else()
        message(FATAL_ERROR "SOURCE_DATE_EPOCH '${seconds}' is not a time in seconds since 1970")
    endif()
    set(names Январь Февраль Март Апрель Май Июнь Июль Август Сентябрь Октябрь Ноябрь Декабрь)
    math(EXPR index "${month} - 1")
    list(GET names ${index} name)
    set(${var} "${name} ${year} г." PARENT_SCOPE)
endfunction()
