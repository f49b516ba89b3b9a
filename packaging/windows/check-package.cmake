# SPDX-License-Identifier: MIT
# Checks the zip as it ships: a folder Vornel/ with the program, its platform and style plugins,
# exactly the DLLs they load, the README and the licences. Fails when a shipped .exe or .dll
# imports a DLL that is neither shipped beside the program nor on the allow-list of Windows
# system DLLs, when a shipped DLL is imported by nothing, when a licence is missing or the README
# is not the project's, or when the program is not a GUI program with its icon, its version and
# copyright, and a manifest for Windows 10 and 11 and per-monitor DPI.
#
# cmake -DZIP=file.zip -DWORK=scratch -DOBJDUMP=objdump -DWINDRES=windres
#       -DSYSTEM_DLLS=system-dlls.txt -DVERSION=x.y.z -DREADME=README.md -DLICENSE=LICENSE
#       -DQT_SOURCE="qt6-base version" -DPYTHON3=python3 -P check-package.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/windows-dlls.cmake)

set(failures "")
macro(fail)
    string(JOIN "" message ${ARGN})
    list(APPEND failures "${message}")
endmacro()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${ZIP} WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot unpack ${ZIP}")
endif()
file(GLOB top RELATIVE ${WORK} ${WORK}/*)
if(NOT top STREQUAL "Vornel")
    message(FATAL_ERROR "${ZIP} should hold the one folder Vornel/, holds: ${top}")
endif()
set(root ${WORK}/Vornel)

foreach(required vornel.exe platforms/qwindows.dll)
    if(NOT EXISTS ${root}/${required})
        fail("Vornel/${required} is missing")
    endif()
endforeach()
file(GLOB styles ${root}/styles/*.dll)
if(NOT styles)
    fail("Vornel/styles/ holds no style plugin")
endif()

vornel_system_dlls(system)
file(GLOB beside RELATIVE ${root} ${root}/*.dll)
set(shipped "")
foreach(name IN LISTS beside)
    string(TOLOWER "${name}" name)
    list(APPEND shipped ${name})
endforeach()

# The licences of what ships: each text must be there and hold what it is named for.
string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" qt_source_pattern "${QT_SOURCE}")
string(REGEX REPLACE "^qt6-base " "" qt_version_pattern "${qt_source_pattern}")
set(texts
    "README.txt|"
    "tables.txt|Таблицы и их источники"
    "windows-it.txt|Silent command lines"
    "LICENSE.txt|Permission is hereby granted, free of charge"
    "licenses/Qt/NOTE.txt|Debian's source package ${qt_source_pattern}"
    "licenses/Qt/NOTE.txt|https://snapshot.debian.org/package/qt6-base/${qt_version_pattern}/"
    "licenses/Qt/NOTE.txt|Written offer\\. For at least three years"
    "licenses/Qt/LGPL-3.txt|GNU LESSER GENERAL PUBLIC LICENSE[ \n]+Version 3"
    "licenses/Qt/GPL-3.txt|GNU GENERAL PUBLIC LICENSE[ \n]+Version 3"
    "licenses/Qt/copyright.txt|Upstream-Name: qtbase"
    "licenses/GCC/NOTE.txt|libstdc\\+\\+-6.dll and libgcc_s_seh-1.dll"
    "licenses/GCC/RUNTIME-LIBRARY-EXCEPTION.txt|^GCC RUNTIME LIBRARY EXCEPTION[ \n]+Version 3.1"
    "licenses/GCC/GPL-3.txt|GNU GENERAL PUBLIC LICENSE[ \n]+Version 3"
    "licenses/GCC/copyright.txt|GCC RUNTIME LIBRARY EXCEPTION"
    "licenses/winpthreads/NOTE.txt|libwinpthread-1.dll"
    "licenses/winpthreads/copyright.txt|Files: mingw-w64-libraries/winpthreads/"
    "licenses/libxlsxwriter/NOTE.txt|Debian's[ \n]+source packages libxlsxwriter "
    "licenses/libxlsxwriter/License.txt|Libxlsxwriter is released under a FreeBSD license"
    "licenses/libxlsxwriter/copyright.txt|Upstream-Name: libxlsxwriter"
    "licenses/zlib/copyright.txt|Upstream-Name: zlib"
    # Qt's Russian texts, which the program loads
    "translations/qtbase_ru.qm|")
set(text_names "")
foreach(entry IN LISTS texts)
    string(REGEX MATCH "^([^|]+)\\|(.*)$" matched "${entry}")
    set(name ${CMAKE_MATCH_1})
    set(pattern "${CMAKE_MATCH_2}")
    list(APPEND text_names ${name})
    if(NOT EXISTS ${root}/${name})
        fail("Vornel/${name} is missing")
        continue()
    endif()
    file(READ ${root}/${name} text)
    if(NOT pattern STREQUAL "" AND NOT text MATCHES "${pattern}")
        fail("Vornel/${name} does not hold what it is named for (${pattern})")
    endif()
endforeach()
if(EXISTS ${root}/LICENSE.txt)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files --ignore-eol ${root}/LICENSE.txt
        ${LICENSE} RESULT_VARIABLE differs)
    if(differs)
        fail("Vornel/LICENSE.txt is not the project's ${LICENSE}")
    endif()
endif()

# Every text ships with CR LF line ends, which Notepad breaks lines at on any Windows.
file(GLOB_RECURSE shipped_texts RELATIVE ${root} ${root}/*.txt)
foreach(name IN LISTS shipped_texts)
    # file(READ) drops carriage returns: the line ends are checked on the bytes, one a word
    file(READ ${root}/${name} text_hex HEX)
    string(REGEX REPLACE "(..)" "\\1 " text_bytes "${text_hex}")
    string(REPLACE "0d 0a " "" text_bytes "${text_bytes}")
    string(REGEX MATCHALL "(^| )0[ad] " bare_ends " ${text_bytes}")
    list(LENGTH bare_ends bare_count)
    if(bare_count GREATER 0 OR NOT text_hex MATCHES "0d0a$")
        fail("Vornel/${name} has ${bare_count} line ends that are not CR LF")
    endif()
endforeach()

# The README is plain text for Notepad: UTF-8 with a byte-order mark, no Markdown marks left, and
# every heading of the project's README.md in it but those of the sections that are not for a
# Windows user, which are not.
set(readme_left_out "Linux" "Внешний вид" "Снимки экрана" "Для разработчиков")
if(EXISTS ${root}/README.txt)
    file(READ ${root}/README.txt readme_hex HEX LIMIT 3)
    if(NOT readme_hex STREQUAL "efbbbf")
        fail("Vornel/README.txt does not start with the UTF-8 byte-order mark")
    endif()
    file(READ ${root}/README.txt readme)
    string(REPLACE "\r" "" readme "${readme}")
    foreach(mark "!\\[" "\\]\\(" "<img" "\n#+ " "\n\\|[ :|-]*-[ :|-]*\\|" "\n```")
        if(readme MATCHES "${mark}")
            fail("Vornel/README.txt holds Markdown (${mark}): ${CMAKE_MATCH_0}")
        endif()
    endforeach()
    file(STRINGS ${README} headings REGEX "^#+ " ENCODING UTF-8)
    foreach(heading IN LISTS headings)
        string(REGEX REPLACE "^#+ +" "" heading "${heading}")
        string(REGEX REPLACE "[`*]" "" heading "${heading}")
        if(heading MATCHES "\\]\\(")
            continue() # a link's text: not compared
        endif()
        # a line of its own; the first follows the byte-order mark, three bytes
        string(FIND "${readme}" "\n${heading}\n" at)
        string(FIND "${readme}" "${heading}\n" first)
        if(first EQUAL 3)
            set(at 3)
        endif()
        if(heading IN_LIST readme_left_out AND NOT at EQUAL -1)
            fail("Vornel/README.txt holds the section \"${heading}\", which is not for Windows")
        elseif(NOT heading IN_LIST readme_left_out AND at EQUAL -1)
            fail("Vornel/README.txt lacks the heading \"${heading}\" of ${README}")
        endif()
    endforeach()
endif()

# The README and the page for IT, as they ship, name no file of the sources and no page that
# does not ship; no line of them or of the tables' page is wider than 80 columns.
foreach(args "--shipped-only;${root}/README.txt;${root}/windows-it.txt" "${root}/tables.txt")
    execute_process(COMMAND ${PYTHON3} -B ${CMAKE_CURRENT_LIST_DIR}/readme-text.py --check ${args}
        RESULT_VARIABLE status ERROR_VARIABLE error)
    if(NOT status EQUAL 0)
        fail("${error}")
    endif()
endforeach()

# Every licence text a shipped copyright file names by its place on a Debian system ships, whole,
# under licenses/common-licenses/.
file(GLOB_RECURSE copyrights RELATIVE ${root} ${root}/licenses/*/copyright.txt)
foreach(copyright IN LISTS copyrights)
    file(STRINGS ${root}/${copyright} lines REGEX "/usr/share/common-licenses/")
    foreach(line IN LISTS lines)
        string(REGEX MATCHALL "/usr/share/common-licenses/[A-Za-z0-9.+-]*[A-Za-z0-9+]" names
            "${line}")
        foreach(name IN LISTS names)
            string(REPLACE "/usr/share/common-licenses/" "" name "${name}")
            set(text licenses/common-licenses/${name}.txt)
            set(size 0)
            if(EXISTS ${root}/${text})
                file(SIZE ${root}/${text} size)
            endif()
            if(size LESS 1000)
                fail("Vornel/${copyright} names /usr/share/common-licenses/${name}, "
                    "but Vornel/${text} is missing or not a whole licence")
            endif()
            list(APPEND text_names ${text})
        endforeach()
    endforeach()
endforeach()

file(GLOB_RECURSE binaries RELATIVE ${root} ${root}/*.exe ${root}/*.dll)
file(GLOB_RECURSE everything RELATIVE ${root} ${root}/*)
foreach(file IN LISTS everything)
    if(NOT file IN_LIST binaries AND NOT file IN_LIST text_names)
        fail("Vornel/${file} is neither a program, a DLL, the README, a licence nor Qt's Russian texts")
    endif()
endforeach()

set(used "")
foreach(binary IN LISTS binaries)
    vornel_pe_imports(imports ${root}/${binary})
    foreach(dll IN LISTS imports)
        if(dll IN_LIST shipped)
            list(APPEND used ${dll})
        elseif(NOT dll IN_LIST system)
            fail("Vornel/${binary} imports ${dll}, which is neither shipped nor a system DLL")
        endif()
    endforeach()
endforeach()
foreach(dll IN LISTS shipped)
    if(NOT dll IN_LIST used)
        fail("Vornel/${dll} is shipped but nothing imports it")
    endif()
endforeach()

if(EXISTS ${root}/vornel.exe)
    execute_process(COMMAND ${OBJDUMP} -p ${root}/vornel.exe OUTPUT_VARIABLE dump)
    if(NOT dump MATCHES "Subsystem[ \t]+0+2[ \t]+\\(Windows GUI\\)")
        fail("vornel.exe is not a GUI-subsystem program")
    endif()
    execute_process(COMMAND ${WINDRES} -J coff -O rc -i ${root}/vornel.exe
        OUTPUT_VARIABLE resources ERROR_VARIABLE error RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        fail("cannot read the resources of vornel.exe: ${error}")
    endif()
    # one RT_ICON a size: 16, 20, 24, 32, 40, 48, 64, 128 and 256 px
    string(REGEX MATCHALL "\n[0-9]+ 3 /\\* RT_ICON \\*/" icons "${resources}")
    list(LENGTH icons icon_count)
    if(icon_count LESS 9)
        fail("vornel.exe's icon holds ${icon_count} sizes, not the 9 Windows draws it at")
    endif()
    foreach(key FileVersion ProductVersion)
        if(NOT resources MATCHES "VALUE \"${key}\", \"${VERSION}\"")
            fail("vornel.exe's version resource lacks ${key} ${VERSION}")
        endif()
    endforeach()
    foreach(key ProductName FileDescription LegalCopyright)
        if(NOT resources MATCHES "VALUE \"${key}\", L?\"[^\"]+\"")
            fail("vornel.exe's version resource lacks ${key}")
        endif()
    endforeach()
    # the manifest, as windres prints a resource it does not parse: its bytes as strings
    if(NOT resources MATCHES "8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a")
        fail("vornel.exe's manifest does not name Windows 10 and 11 as supported")
    endif()
    if(NOT resources MATCHES "PerMonitorV2")
        fail("vornel.exe's manifest does not make it aware of each monitor's DPI")
    endif()
endif()

file(REMOVE_RECURSE ${WORK})
if(failures)
    list(JOIN failures "\n  " text)
    message(FATAL_ERROR "The Windows package is wrong:\n  ${text}")
endif()
list(LENGTH binaries count)
message(STATUS "${count} shipped programs and DLLs, each importing only what ships or Windows has")
