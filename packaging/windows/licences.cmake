# SPDX-License-Identifier: MIT
# The texts that ship beside vornel.exe in the zip and in both installers: the README the about
# box points to, the program's licence, and the licences of what ships with it: Qt (LGPL-3), the
# GCC run-time (GPL-3 with the GCC Runtime Library Exception), winpthreads, and libxlsxwriter
# with zlib, which vornel.exe links. The licence texts
# and copyright files are Debian's, from the packages the shipped DLLs were built or taken from;
# a note for each names that package and its version.

# The Debian source package and version of the installed binary package PACKAGE, or "" when
# dpkg does not know it.
function(vornel_debian_source out package)
    execute_process(COMMAND dpkg-query -W "-f=\${source:Package} \${source:Version}" ${package}
        OUTPUT_VARIABLE source RESULT_VARIABLE status ERROR_QUIET)
    if(NOT status EQUAL 0)
        set(source "")
    endif()
    set(${out} "${source}" PARENT_SCOPE)
endfunction()

# A file of the system the texts are copied from; without it the packages cannot be made.
function(vornel_required_text path)
    if(NOT EXISTS ${path})
        message(FATAL_ERROR "${path} is missing: the Windows packages ship it (Debian: "
            "scripts/windows-packages.txt installs the package that holds it)")
    endif()
endfunction()

# vornel_windows_texts(OUT DIR): writes the generated texts into DIR and sets OUT to the list of
# "place=file" pairs, joined with "|", that deploy.cmake copies into Vornel/, OUT_files to those
# files and OUT_qt_source to the Debian source package and version Qt was built from.
function(vornel_windows_texts out dir)
    set(common /usr/share/common-licenses)
    set(qt_copyright /usr/share/doc/libqt6core6/copyright)
    set(gcc_copyright /usr/share/doc/gcc-mingw-w64-base/copyright)
    set(winpthreads_copyright /usr/share/doc/mingw-w64-x86-64-dev/copyright)
    foreach(path ${common}/GPL-3 ${common}/LGPL-3 ${qt_copyright} ${gcc_copyright}
            ${winpthreads_copyright})
        vornel_required_text(${path})
    endforeach()
    file(MAKE_DIRECTORY ${dir})

    # The README as plain text Notepad shows (UTF-8 with a byte-order mark, CR LF), made from
    # README.md whenever that changes, with what is for a Windows user; the two pages it names,
    # the tables' sources and the page for IT, as text beside it. The licence keeps its text
    # (deploy.cmake gives every shipped text CR LF).
    set(readme_text ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/readme-text.py)
    add_custom_command(OUTPUT ${dir}/README.txt
        COMMAND ${VORNEL_PYTHON3} -B ${readme_text} --readme ${PROJECT_SOURCE_DIR}/README.md
            ${dir}/README.txt
        DEPENDS ${PROJECT_SOURCE_DIR}/README.md ${readme_text}
        COMMENT "Writing README.txt from README.md"
        VERBATIM)
    # The page for IT names only what an administrator has: no file of the sources, no page
    # that does not ship. Every page's lines are 80 columns at most.
    set(shipped_only_tables "")
    set(shipped_only_windows-it --shipped-only)
    foreach(page tables windows-it)
        add_custom_command(OUTPUT ${dir}/${page}.txt
            COMMAND ${VORNEL_PYTHON3} -B ${readme_text} ${shipped_only_${page}}
                ${PROJECT_SOURCE_DIR}/docs/${page}.md ${dir}/${page}.txt
            DEPENDS ${PROJECT_SOURCE_DIR}/docs/${page}.md ${readme_text}
            COMMENT "Writing ${page}.txt from docs/${page}.md"
            VERBATIM)
    endforeach()
    configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${dir}/LICENSE.txt COPYONLY)

    # Qt: what was built, from which source, how; the stamp scripts/windows leaves in its Qt.
    get_filename_component(qt_prefix "${Qt6_DIR}/../../.." ABSOLUTE)
    set(qt_source "")
    set(qt_options "")
    if(EXISTS ${qt_prefix}/.vornel-complete)
        file(STRINGS ${qt_prefix}/.vornel-complete stamp)
        foreach(line IN LISTS stamp)
            if(line MATCHES "^qt6-base (.+)$")
                set(qt_source "qt6-base ${CMAKE_MATCH_1}")
            elseif(line MATCHES "^configure (.+)$")
                set(qt_options "${CMAKE_MATCH_1}")
            endif()
        endforeach()
    endif()
    if(qt_source STREQUAL "")
        message(FATAL_ERROR "${qt_prefix} was not built by scripts/windows: its stamp "
            ".vornel-complete, which names the Debian source package, is missing")
    endif()
    string(REPLACE " " "\n  " qt_options "${qt_options}")
    string(REPLACE " " "=" qt_apt "${qt_source}")
    # where that source can be had: Debian keeps every version it published on its snapshot
    # archive, the current ones in its pool; Qt's own archive has the upstream release
    string(REGEX REPLACE "^qt6-base " "" qt_deb_version "${qt_source}")
    string(REGEX REPLACE "-[^-]+$" "" qt_orig_version "${qt_deb_version}")
    string(REGEX REPLACE "\\+.*$" "" qt_upstream "${qt_orig_version}")
    string(REGEX REPLACE "^([0-9]+\\.[0-9]+).*$" "\\1" qt_series "${qt_upstream}")
    file(WRITE ${dir}/qt-note.txt
"Qt ${Qt6_VERSION}

Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, platforms\\qwindows.dll and
styles\\qwindowsvistastyle.dll are Qt ${Qt6_VERSION}, used under the GNU Lesser General
Public License version 3 (LGPL-3.txt, which adds its permissions to the GNU General Public
License version 3 in GPL-3.txt).

They were built with MinGW-w64 from Debian's source package ${qt_source}
(on Debian: apt-get source ${qt_apt}), unchanged, with these CMake options:
  ${qt_options}

Where that source can be had:
  https://snapshot.debian.org/package/qt6-base/${qt_deb_version}/
    Debian's archive of every version it published: the files
    qt6-base_${qt_deb_version}.dsc, qt6-base_${qt_orig_version}.orig.tar.xz and
    qt6-base_${qt_deb_version}.debian.tar.xz
  https://deb.debian.org/debian/pool/main/q/qt6-base/
    the same files, while Debian still publishes that version
  https://download.qt.io/archive/qt/${qt_series}/${qt_upstream}/submodules/
    Qt's own release, qtbase-everywhere-src-${qt_upstream}.tar.xz: Debian's source is this
    release with a few files of unclear licence removed (+dfsg) and Debian's patches
    applied (the .debian.tar.xz above)
How it was built is in the program's own sources, scripts/windows.

Written offer. For at least three years from the day this copy of the program was
published, and for as long as its publisher offers it or supports it, the publisher
(${VORNEL_MAINTAINER}) gives anyone who has this copy, on request, the complete
corresponding source code of the Qt libraries and of the GCC run-time libraries shipped
with it, with the scripts used to build and install them, on a medium customarily used
for software interchange or for download, for no more than the cost of providing it.

copyright.txt is that source package's copyright file: it names the authors and the
licences of every part of Qt Base, the third-party code it includes among them. Where it
names a licence text by its place on a Debian system, /usr/share/common-licenses/NAME,
that text is ..\\common-licenses\\NAME.txt here.

The program loads these DLLs from its own folder: a build of your own of the same Qt
version, put in their place, is used instead.
")

    vornel_debian_source(gcc_source gcc-mingw-w64-x86-64-posix-runtime)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpfullversion
        OUTPUT_VARIABLE gcc_version OUTPUT_STRIP_TRAILING_WHITESPACE)
    file(WRITE ${dir}/gcc-note.txt
"The GCC ${gcc_version} run-time libraries

libstdc++-6.dll and libgcc_s_seh-1.dll are the run-time libraries of GCC ${gcc_version}, as
Debian's MinGW-w64 cross compiler ships them (source package ${gcc_source}). They are
under the GNU General Public License version 3 (GPL-3.txt) with the GCC Runtime Library
Exception, version 3.1 (RUNTIME-LIBRARY-EXCEPTION.txt), which allows a program compiled
with GCC to be conveyed with them under terms of its own choice. copyright.txt is the
copyright file of that source package; the licence texts it names by their place on a
Debian system, /usr/share/common-licenses/NAME, are ..\\common-licenses\\NAME.txt here.
")
    # the exception's own text, as GCC's copyright file quotes it
    file(READ ${gcc_copyright} gcc_text)
    string(FIND "${gcc_text}" "GCC RUNTIME LIBRARY EXCEPTION" begin)
    string(FIND "${gcc_text}" "requirements of the license of GCC." end)
    if(begin EQUAL -1 OR end LESS begin)
        message(FATAL_ERROR "${gcc_copyright} does not quote the GCC Runtime Library Exception")
    endif()
    math(EXPR length "${end} + 35 - ${begin}")
    string(SUBSTRING "${gcc_text}" ${begin} ${length} exception)
    file(WRITE ${dir}/gcc-exception.txt "${exception}\n")

    vornel_debian_source(winpthreads_source mingw-w64-x86-64-dev)
    file(WRITE ${dir}/winpthreads-note.txt
"winpthreads

libwinpthread-1.dll is winpthreads, the POSIX threads library of the MinGW-w64 project, as
Debian ships it (source package ${winpthreads_source}). It is under the MIT (Expat)
licence, with parts under the BSD licence and in the public domain: the sections
\"Files: mingw-w64-libraries/winpthreads/...\" of copyright.txt, the copyright file of that
source package, give each part's licence and its text; the licence texts it names by
their place on a Debian system, /usr/share/common-licenses/NAME, are
..\\common-licenses\\NAME.txt here.
")

    # libxlsxwriter and zlib: linked into vornel.exe from the static build scripts/windows leaves
    # in VORNEL_XLSXWRITER_ROOT, with the licence texts of the sources it was built from.
    set(xlsx_licences ${VORNEL_XLSXWRITER_ROOT}/licenses)
    set(xlsx_copyright ${xlsx_licences}/libxlsxwriter/copyright)
    set(zlib_copyright ${xlsx_licences}/zlib/copyright)
    foreach(path ${xlsx_licences}/libxlsxwriter/License.txt ${xlsx_copyright} ${zlib_copyright}
            ${VORNEL_XLSXWRITER_ROOT}/.vornel-complete)
        vornel_required_text(${path})
    endforeach()
    file(STRINGS ${VORNEL_XLSXWRITER_ROOT}/.vornel-complete xlsx_stamp)
    set(xlsx_version "")
    set(zlib_version "")
    foreach(line IN LISTS xlsx_stamp)
        if(line MATCHES "^libxlsxwriter (.+)$")
            set(xlsx_version "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^zlib (.+)$")
            set(zlib_version "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    file(WRITE ${dir}/xlsxwriter-note.txt
"libxlsxwriter and zlib

vornel.exe writes the journal's workbooks (.xlsx) with libxlsxwriter, which compresses them
with zlib; both are linked into vornel.exe. They were built with MinGW-w64 from Debian's
source packages libxlsxwriter ${xlsx_version} and zlib ${zlib_version}, unchanged (on
Debian: apt-get source libxlsxwriter=${xlsx_version} zlib=${zlib_version}); how is in the
program's own sources, scripts/windows. The same files are on Debian's archive of every
version it published, https://snapshot.debian.org/package/libxlsxwriter/${xlsx_version}/ and
https://snapshot.debian.org/package/zlib/${zlib_version}/.

libxlsxwriter is under the BSD 2-Clause licence; the parts of other projects it includes
are under their own licences: minizip under the zlib licence, tmpfileplus under the Mozilla
Public License 2.0, the MD5 code in the public domain, queue.h and tree.h under BSD
licences. License.txt is libxlsxwriter's own statement of them, copyright.txt the copyright
file of its Debian source package. zlib is under the zlib licence (..\\zlib\\copyright.txt).
The licence texts a copyright file names by their place on a Debian system,
/usr/share/common-licenses/NAME, are ..\\common-licenses\\NAME.txt here.
")

    set(pairs
        README.txt=${dir}/README.txt
        tables.txt=${dir}/tables.txt
        windows-it.txt=${dir}/windows-it.txt
        LICENSE.txt=${dir}/LICENSE.txt
        licenses/Qt/NOTE.txt=${dir}/qt-note.txt
        licenses/Qt/LGPL-3.txt=${common}/LGPL-3
        licenses/Qt/GPL-3.txt=${common}/GPL-3
        licenses/Qt/copyright.txt=${qt_copyright}
        licenses/GCC/NOTE.txt=${dir}/gcc-note.txt
        licenses/GCC/RUNTIME-LIBRARY-EXCEPTION.txt=${dir}/gcc-exception.txt
        licenses/GCC/GPL-3.txt=${common}/GPL-3
        licenses/GCC/copyright.txt=${gcc_copyright}
        licenses/winpthreads/NOTE.txt=${dir}/winpthreads-note.txt
        licenses/winpthreads/copyright.txt=${winpthreads_copyright}
        licenses/libxlsxwriter/NOTE.txt=${dir}/xlsxwriter-note.txt
        licenses/libxlsxwriter/License.txt=${xlsx_licences}/libxlsxwriter/License.txt
        licenses/libxlsxwriter/copyright.txt=${xlsx_copyright}
        licenses/zlib/copyright.txt=${zlib_copyright})
    # Every licence text a shipped copyright file names by its place on a Debian system ships
    # too, whole: on Windows there is no /usr/share/common-licenses.
    set(referenced "")
    foreach(copyright ${qt_copyright} ${gcc_copyright} ${winpthreads_copyright} ${xlsx_copyright}
            ${zlib_copyright})
        file(STRINGS ${copyright} lines REGEX "/usr/share/common-licenses/")
        foreach(line IN LISTS lines)
            string(REGEX MATCHALL "/usr/share/common-licenses/[A-Za-z0-9.+-]*[A-Za-z0-9+]"
                names "${line}")
            foreach(name IN LISTS names)
                string(REPLACE "${common}/" "" name "${name}")
                list(APPEND referenced ${name})
            endforeach()
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES referenced)
    list(SORT referenced)
    foreach(name IN LISTS referenced)
        vornel_required_text(${common}/${name})
        list(APPEND pairs licenses/common-licenses/${name}.txt=${common}/${name})
    endforeach()
    set(files "")
    foreach(pair IN LISTS pairs)
        string(REGEX REPLACE "^[^=]+=" "" file "${pair}")
        list(APPEND files ${file})
    endforeach()
    list(JOIN pairs "|" joined)
    set(${out} "${joined}" PARENT_SCOPE)
    set(${out}_files ${files} PARENT_SCOPE)
    set(${out}_qt_source "${qt_source}" PARENT_SCOPE)
endfunction()
