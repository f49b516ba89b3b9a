# SPDX-License-Identifier: MIT
# What the README says of the build stays true, run as cmake -P with -DREADME, -DPACKAGES (the
# list scripts/run installs) and -DVERSION (the version CMake states): the packages «Из исходного
# кода» names are the list's, no more and no fewer, and the example of a version in the packages'
# names is this version.
file(READ ${README} readme)
set(failures "")

# The packages: the backquoted names between the list's file and «(с их зависимостями)».
string(FIND "${readme}" "`scripts/packages.txt`:" start)
string(FIND "${readme}" "(с их зависимостями)" end)
if(start LESS 0 OR end LESS start)
    string(APPEND failures "\n  no list of packages after `scripts/packages.txt`:")
else()
    math(EXPR length "${end} - ${start}")
    string(SUBSTRING "${readme}" ${start} ${length} said)
    string(REGEX MATCHALL "`[a-z0-9][a-z0-9.+-]*`" named "${said}")
    list(TRANSFORM named REPLACE "`" "")
    list(SORT named)
    file(STRINGS ${PACKAGES} listed REGEX "^[a-z0-9]")
    list(TRANSFORM listed STRIP)
    list(SORT listed)
    if(NOT named STREQUAL listed)
        string(APPEND failures "\n  the README names the packages '${named}', "
            "${PACKAGES} lists '${listed}'")
    endif()
endif()

# The example of a version.
string(REGEX MATCHALL "например [0-9]+\\.[0-9]+\\.[0-9]+" examples "${readme}")
if(NOT examples)
    string(APPEND failures "\n  no example of a version («например 1.2.0»)")
endif()
foreach(example IN LISTS examples)
    if(NOT example STREQUAL "например ${VERSION}")
        string(APPEND failures "\n  the README's «${example}» is not this version, ${VERSION}")
    endif()
endforeach()

if(failures)
    message(FATAL_ERROR "README.md:${failures}")
endif()
