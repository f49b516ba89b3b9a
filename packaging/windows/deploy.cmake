# SPDX-License-Identifier: MIT
# Lays out the folder that ships: the program, the platform and style plugins Qt loads at run
# time, and every DLL these import, followed transitively, that is not a Windows system DLL.
# The copies lose their symbols (the compiler's runtime DLLs come with their debug information).
# The texts (the README, the licences) are copied with CR LF line ends. Writes the installer's
# lists of files to install and to remove, and the MSI's folders and components, beside it.
#
# cmake -DDEST=folder -DPROGRAM=vornel.exe -DPLUGINS=sub=file.dll|... -DSEARCH=dir|...
#       -DOBJDUMP=objdump -DSTRIP=strip -DSYSTEM_DLLS=system-dlls.txt -DNSH=files.nsh
#       -DTEXTS=place=file|... -DWXI=files.wxi -P deploy.cmake
# (the times of the files are set afterwards, once they are signed: set-times.py)
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/windows-dlls.cmake)

string(REPLACE "|" ";" plugins "${PLUGINS}")
string(REPLACE "|" ";" search "${SEARCH}")
string(REPLACE "|" ";" texts "${TEXTS}")
vornel_system_dlls(system)

# strip writes the time it runs into a program's or DLL's PE header, unless SOURCE_DATE_EPOCH
# gives one: 0, no time stamp, the same in every build
set(ENV{SOURCE_DATE_EPOCH} 0)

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

foreach(text IN LISTS texts)
    # each entry is the place in the folder and the file, as licenses/Qt/LGPL-3.txt=/usr/...
    string(REGEX MATCH "^([^=]+)=(.+)$" matched "${text}")
    set(place ${CMAKE_MATCH_1})
    set(source ${CMAKE_MATCH_2})
    if(NOT EXISTS ${source})
        message(FATAL_ERROR "deploy: ${source}, shipped as ${place}, does not exist")
    endif()
    get_filename_component(folder ${DEST}/${place} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    if(place MATCHES "\\.txt$")
        # Windows' own Notepad breaks lines at CR LF alone before Windows 10 1809
        file(READ ${source} text)
        string(REPLACE "\r\n" "\n" text "${text}")
        string(REPLACE "\n" "\r\n" text "${text}")
        file(WRITE ${DEST}/${place} "${text}")
    else()
        file(COPY_FILE ${source} ${DEST}/${place})
    endif()
    list(APPEND shipped ${place})
endforeach()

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
        list(APPEND folders ${folder})
    endif()
endforeach()
# every folder goes after what it holds: its parents too, the deepest first
set(all_folders "")
foreach(folder IN LISTS folders)
    while(folder)
        list(APPEND all_folders "${folder}")
        get_filename_component(folder "${folder}" DIRECTORY)
    endwhile()
endforeach()
list(REMOVE_DUPLICATES all_folders)
list(SORT all_folders ORDER DESCENDING)
foreach(folder IN LISTS all_folders)
    string(REPLACE "/" "\\" folder "${folder}")
    string(APPEND remove "  RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
file(WRITE ${NSH} "; The shipped files, written by deploy.cmake.\n"
    "!macro VORNEL_INSTALL_FILES\n${install}  SetOutPath \"$INSTDIR\"\n!macroend\n"
    "!macro VORNEL_REMOVE_FILES\n${remove}!macroend\n")

# The MSI: each file its own component (the key path of its component), in the folder tree of
# Vornel/; files.wxi goes inside the installation folder, and its feature's references beside.
# wixl derives each component's GUID from its place.
function(msi_id out prefix path)
    string(MAKE_C_IDENTIFIER "${path}" id)
    set(${out} ${prefix}_${id} PARENT_SCOPE)
endfunction()

function(msi_folder out folder depth)
    string(REPEAT "  " ${depth} indent)
    set(text "")
    foreach(file IN LISTS shipped)
        get_filename_component(file_folder ${file} DIRECTORY)
        if(NOT file_folder STREQUAL folder)
            continue()
        endif()
        get_filename_component(name ${file} NAME)
        msi_id(component c ${file})
        msi_id(file_id f ${file})
        string(APPEND text "${indent}<Component Id=\"${component}\" Guid=\"*\" Win64=\"yes\">\n"
            "${indent}  <File Id=\"${file_id}\" Name=\"${name}\" Source=\"${source_dir}/${file}\" "
            "KeyPath=\"yes\"/>\n${indent}</Component>\n")
    endforeach()
    foreach(sub IN LISTS all_folders)
        get_filename_component(parent ${sub} DIRECTORY)
        if(NOT parent STREQUAL folder)
            continue()
        endif()
        get_filename_component(name ${sub} NAME)
        msi_id(directory d ${sub})
        math(EXPR inner "${depth} + 1")
        msi_folder(inside "${sub}" ${inner})
        string(APPEND text "${indent}<Directory Id=\"${directory}\" Name=\"${name}\">\n${inside}"
            "${indent}</Directory>\n")
    endforeach()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

if(WXI)
    # wixl takes only paths relative to the folder it runs in, that of files.wxi
    get_filename_component(wxi_dir ${WXI} DIRECTORY)
    file(RELATIVE_PATH source_dir ${wxi_dir} ${DEST})
    msi_folder(tree "" 2)
    set(refs "")
    foreach(file IN LISTS shipped)
        msi_id(component c ${file})
        string(APPEND refs "    <ComponentRef Id=\"${component}\"/>\n")
    endforeach()
    file(WRITE ${WXI} "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<!-- The shipped files, written by deploy.cmake. -->\n<Include>\n${tree}</Include>\n")
    string(REGEX REPLACE "\\.wxi$" "-refs.wxi" refs_file "${WXI}")
    file(WRITE ${refs_file} "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<!-- The components of the shipped files, written by deploy.cmake. -->\n<Include>\n"
        "${refs}</Include>\n")
endif()
