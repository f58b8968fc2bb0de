# Runs the planted-warning file and checks what the harness reports: the run fails, the
# warning fails only its own function, and the functions after it run and pass.
execute_process(COMMAND ${runner} -input ${input} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(all "${out}${err}")
if(status EQUAL 0)
    message(FATAL_ERROR "a warning did not fail the run:\n${all}")
endif()
foreach(expected "FAIL!  : coravel::Warns::test_1_plantedWarning()" "PASS   : coravel::Warns::test_2_runsAfterTheWarning()"
                 "PASS   : coravel::Warns::test_3_expectedWarning()" "Totals: 4 passed, 1 failed")
    string(FIND "${all}" "${expected}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "missing \"${expected}\" in:\n${all}")
    endif()
endforeach()
