# SPDX-License-Identifier: MIT
# Lays out the folder that ships: the program, the platform and style plugins Qt loads at run
# time, and every DLL these import, followed transitively, that is not a Windows system DLL.
# The copies lose their symbols (the compiler's runtime DLLs come with their debug information).
# Writes the installer's lists of files to install and to remove beside it.
#
# cmake -DDEST=folder -DPROGRAM=vornel.exe -DPLUGINS=sub=file.dll|... -DSEARCH=dir|...
#       -DOBJDUMP=objdump -DSTRIP=strip -DSYSTEM_DLLS=system-dlls.txt -DNSH=files.nsh
#       -P deploy.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/windows-dlls.cmake)

string(REPLACE "|" ";" plugins "${PLUGINS}")
string(REPLACE "|" ";" search "${SEARCH}")
vornel_system_dlls(system)

# ship(FILE FOLDER): copies FILE into the folder DEST/FOLDER without its symbols.
function(ship file folder)
    get_filename_component(name ${file} NAME)
    file(COPY ${file} DESTINATION ${DEST}/${folder})
    execute_process(COMMAND ${STRIP} --strip-unneeded ${DEST}/${folder}/${name}
        RESULT_VARIABLE status ERROR_VARIABLE error)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "deploy: cannot strip ${name}: ${error}")
    endif()
endfunction()

file(REMOVE_RECURSE ${DEST})
file(MAKE_DIRECTORY ${DEST})
ship(${PROGRAM} .)
get_filename_component(program_name ${PROGRAM} NAME)
set(shipped ${program_name})
set(queue ${DEST}/${program_name})
foreach(plugin IN LISTS plugins)
    # each entry is the plugin folder and the file, as platforms=/path/qwindows.dll
    string(REGEX MATCH "^([^=]+)=(.+)$" matched "${plugin}")
    set(folder ${CMAKE_MATCH_1})
    set(path ${CMAKE_MATCH_2})
    if(NOT EXISTS ${path})
        message(FATAL_ERROR "deploy: the plugin ${path} does not exist")
    endif()
    ship(${path} ${folder})
    get_filename_component(name ${path} NAME)
    list(APPEND shipped ${folder}/${name})
    list(APPEND queue ${DEST}/${folder}/${name})
endforeach()

set(copied "")
while(queue)
    list(POP_FRONT queue file)
    vornel_pe_imports(imports ${file})
    foreach(dll IN LISTS imports)
        if(dll IN_LIST system OR dll IN_LIST copied)
            continue()
        endif()
        set(found "")
        foreach(dir IN LISTS search)
            file(GLOB candidates ${dir}/*.dll)
            foreach(candidate IN LISTS candidates)
                get_filename_component(name ${candidate} NAME)
                string(TOLOWER "${name}" lower)
                if(lower STREQUAL dll)
                    set(found ${candidate})
                    break()
                endif()
            endforeach()
            if(found)
                break()
            endif()
        endforeach()
        if(NOT found)
            message(FATAL_ERROR "deploy: ${file} imports ${dll}, which is neither in ${SEARCH} "
                "nor a Windows system DLL (${SYSTEM_DLLS})")
        endif()
        ship(${found} .)
        get_filename_component(name ${found} NAME)
        list(APPEND copied ${dll})
        list(APPEND shipped ${name})
        list(APPEND queue ${DEST}/${name})
    endforeach()
endwhile()

# The installer installs exactly these files and its uninstaller removes exactly these.
list(SORT shipped)
set(install "")
set(remove "")
set(folders "")
foreach(file IN LISTS shipped)
    get_filename_component(folder ${file} DIRECTORY)
    string(REPLACE "/" "\\" windows_file "${file}")
    string(REPLACE "/" "\\" windows_folder "${folder}")
    if(folder)
        string(APPEND install "  SetOutPath \"$INSTDIR\\${windows_folder}\"\n")
    else()
        string(APPEND install "  SetOutPath \"$INSTDIR\"\n")
    endif()
    string(APPEND install "  File \"${DEST}/${file}\"\n")
    string(APPEND remove "  Delete \"$INSTDIR\\${windows_file}\"\n")
    if(folder)
        list(APPEND folders ${windows_folder})
    endif()
endforeach()
list(REMOVE_DUPLICATES folders)
foreach(folder IN LISTS folders)
    string(APPEND remove "  RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
file(WRITE ${NSH} "; The shipped files, written by deploy.cmake.\n"
    "!macro VORNEL_INSTALL_FILES\n${install}  SetOutPath \"$INSTDIR\"\n!macroend\n"
    "!macro VORNEL_REMOVE_FILES\n${remove}!macroend\n")
