# cmake -DPROGRAM=... -DARGUMENTS="a;b" -DEXIT=N -DOUTPUT=REGEX [-DSTANDARD_OUTPUT_ONLY=ON]
#       -P expect_exit.cmake
# Runs PROGRAM with ARGUMENTS and fails unless it exits with EXIT and its output (standard
# output and standard error together) matches REGEX; with STANDARD_OUTPUT_ONLY, unless all of
# it went to standard output.
execute_process(COMMAND ${PROGRAM} ${ARGUMENTS}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT status STREQUAL "${EXIT}")
  message(FATAL_ERROR "exit status ${status}, expected ${EXIT}")
endif()
if(NOT "${out}${err}" MATCHES "${OUTPUT}")
  message(FATAL_ERROR "the output does not match \"${OUTPUT}\"")
endif()
if(STANDARD_OUTPUT_ONLY AND NOT err STREQUAL "")
  message(FATAL_ERROR "standard error is not empty")
endif()
