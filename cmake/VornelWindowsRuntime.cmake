# SPDX-License-Identifier: MIT
# Where the cross compiler keeps the runtime DLLs a MinGW-w64 program loads (libstdc++,
# libgcc_s, winpthread): the deployment copies them from there and the tests under Wine find
# them there.
include_guard(GLOBAL)

# vornel_mingw_runtime_dirs(OUT): the folders of the compiler's runtime DLLs.
function(vornel_mingw_runtime_dirs out)
    if(NOT DEFINED VORNEL_MINGW_RUNTIME_DIRS)
        set(dirs "")
        foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
            execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
            if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
                message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
            endif()
            get_filename_component(dir "${path}" DIRECTORY)
            get_filename_component(dir "${dir}" REALPATH)
            list(APPEND dirs ${dir})
        endforeach()
        list(REMOVE_DUPLICATES dirs)
        set(VORNEL_MINGW_RUNTIME_DIRS "${dirs}" CACHE INTERNAL "Folders of the MinGW runtime DLLs")
    endif()
    set(${out} ${VORNEL_MINGW_RUNTIME_DIRS} PARENT_SCOPE)
endfunction()
