# SPDX-License-Identifier: MIT
# Installs the build into a fresh folder and checks that a desktop would find the program: the
# binary, the desktop entry (valid, and naming the binary and an icon that is installed), the
# metainfo, the manual page, and the README, copyright and changelog a package carries. Run with
# -DBUILD_DIR= -DPREFIX= -DDESKTOP_FILE_VALIDATE=; the test runs it through with_tools.py, which
# skips it when the validator is not installed.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()

set(entry ${PREFIX}/share/applications/vornel.desktop)
foreach(path bin/vornel share/applications/vornel.desktop share/metainfo/vornel.metainfo.xml
             share/man/man1/vornel.1.gz share/man/ru/man1/vornel.1.gz
             share/doc/vornel/README.md share/doc/vornel/copyright
             share/doc/vornel/changelog.gz)
    if(NOT EXISTS ${PREFIX}/${path})
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()

# Valid, and with nothing to remark: a hint (a category no menu files the program under, such as
# Engineering alone without its main category Science) is a fault of the entry too.
execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${entry} RESULT_VARIABLE result
                OUTPUT_VARIABLE remarks ERROR_VARIABLE remarks)
if(NOT result EQUAL 0 OR NOT remarks STREQUAL "")
    message(FATAL_ERROR "the installed desktop entry does not validate cleanly:\n${remarks}")
endif()

file(STRINGS ${entry} exec REGEX "^Exec=")
file(STRINGS ${entry} icon REGEX "^Icon=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" exec "${exec}")
string(REGEX REPLACE "^Icon=" "" icon "${icon}")
if(NOT EXISTS ${PREFIX}/bin/${exec})
    message(FATAL_ERROR "the entry starts '${exec}', which is not in ${PREFIX}/bin")
endif()

# The icon theme lookup: hicolor/scalable/apps/<Icon>.svg, and PNGs at the sizes menus and
# task bars ask for.
set(hicolor ${PREFIX}/share/icons/hicolor)
foreach(path scalable/apps/${icon}.svg 16x16/apps/${icon}.png 32x32/apps/${icon}.png
             48x48/apps/${icon}.png)
    if(NOT EXISTS ${hicolor}/${path})
        message(FATAL_ERROR "icon not installed: hicolor/${path}")
    endif()
endforeach()
