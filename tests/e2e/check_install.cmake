# SPDX-License-Identifier: MIT
# Installs the build into a fresh folder and checks that a desktop would find the program: the
# binary, the desktop entry (valid, and naming the binary and an icon that is installed) and the
# metainfo. Run with -DBUILD_DIR= -DSOURCE_DIR= -DPREFIX= -DDESKTOP_FILE_VALIDATE=.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()

set(entry ${PREFIX}/share/applications/vornel.desktop)
foreach(path bin/vornel share/applications/vornel.desktop share/metainfo/vornel.metainfo.xml)
    if(NOT EXISTS ${PREFIX}/${path})
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()

execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${entry} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the installed desktop entry does not validate")
endif()

file(STRINGS ${entry} exec REGEX "^Exec=")
file(STRINGS ${entry} icon REGEX "^Icon=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" exec "${exec}")
string(REGEX REPLACE "^Icon=" "" icon "${icon}")
if(NOT EXISTS ${PREFIX}/bin/${exec})
    message(FATAL_ERROR "the entry starts '${exec}', which is not in ${PREFIX}/bin")
endif()

# The icon theme lookup: hicolor/<size>/apps/<Icon>.png or .svg.
if(EXISTS ${SOURCE_DIR}/data/icons)
    file(GLOB icons ${PREFIX}/share/icons/hicolor/*/apps/${icon}.png
                    ${PREFIX}/share/icons/hicolor/scalable/apps/${icon}.svg)
    if(NOT icons)
        message(FATAL_ERROR "no icon '${icon}' installed in the hicolor theme")
    endif()
    list(LENGTH icons count)
    message(STATUS "icon '${icon}' installed in ${count} sizes")
endif()
