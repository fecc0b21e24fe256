# trivora_find_test_tool(VAR PROGRAM): VAR is the path of a program that only
# the tests run (scripts/install-deps test installs them). Where it is
# missing, VAR is a command that fails saying so: the game still configures
# and builds for make run, and a test that needs the program stays in the
# suite and fails rather than vanishing.
function(trivora_find_test_tool var program)
    find_program(${var} ${program})
    if(NOT ${var})
        set(${var} ${CMAKE_COMMAND} -DTOOL=${program} -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/MissingTestTool.cmake
            PARENT_SCOPE)
    endif()
endfunction()
