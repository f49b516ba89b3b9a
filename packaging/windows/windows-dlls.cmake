# SPDX-License-Identifier: MIT
# Reading a PE file's imports, shared by the deployment and its check (both run with cmake -P).

# vornel_pe_imports(OUT FILE): the DLL names FILE imports, lower case, as objdump -p lists them.
function(vornel_pe_imports out file)
    execute_process(COMMAND ${OBJDUMP} -p ${file}
        OUTPUT_VARIABLE dump ERROR_VARIABLE error RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "objdump -p ${file} failed: ${error}")
    endif()
    string(REGEX MATCHALL "DLL Name: [^\n]+" lines "${dump}")
    set(names "")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^DLL Name: *" "" name "${line}")
        string(STRIP "${name}" name)
        string(TOLOWER "${name}" name)
        list(APPEND names ${name})
    endforeach()
    list(REMOVE_DUPLICATES names)
    set(${out} ${names} PARENT_SCOPE)
endfunction()

# vornel_system_dlls(OUT): the allow-list of Windows system DLLs, lower case.
function(vornel_system_dlls out)
    file(STRINGS ${SYSTEM_DLLS} lines REGEX "^[^#]")
    set(names "")
    foreach(line IN LISTS lines)
        string(STRIP "${line}" line)
        string(TOLOWER "${line}" line)
        list(APPEND names ${line})
    endforeach()
    set(${out} ${names} PARENT_SCOPE)
endfunction()
