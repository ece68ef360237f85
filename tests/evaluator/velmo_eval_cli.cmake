# SPDX-License-Identifier: GPL-3.0-or-later
# Runs velmo-eval as a user would and compares what it prints and its exit status.
# Called by CTest with -DVELMO_EVAL=<the program> -DWORK_DIR=<a scratch folder>
# -DVERSION=<the project version>.

set(failures 0)

# expect(NAME STDOUT CODE [INPUT text] ARGS args...)
function(expect name expected_output expected_code)
  cmake_parse_arguments(arg "" "INPUT" "ARGS" ${ARGN})
  set(input_option)
  if(DEFINED arg_INPUT)
    file(WRITE ${WORK_DIR}/${name}.txt "${arg_INPUT}")
    set(input_option INPUT_FILE ${WORK_DIR}/${name}.txt)
  endif()
  execute_process(COMMAND ${VELMO_EVAL} ${arg_ARGS} ${input_option}
                  OUTPUT_VARIABLE output RESULT_VARIABLE code)
  if(NOT output STREQUAL expected_output OR NOT code STREQUAL expected_code)
    message(SEND_ERROR "${name}: expected exit ${expected_code} and\n${expected_output}"
                       "got exit ${code} and\n${output}")
  endif()
endfunction()

file(MAKE_DIRECTORY ${WORK_DIR})

expect(arguments "14\nerror: calculation at 3\n" 1 ARGS "2+3*4" "1/0")
expect(all_succeed "2\n-5\n" 0 ARGS "1+1" "-5")
expect(double_dash_ends_options "error: syntax at 1\n" 1 ARGS "--" "--5")
expect(degrees_by_default "0.5\n" 0 ARGS "sin(30)")
expect(radians "0.5\n" 0 ARGS "--radians" "sin(pi/6)")
expect(unknown_option "" 2 ARGS "--degrees" "1")
expect(utf8_counts_characters "error: syntax at 3\n" 1 ARGS "абв")
expect(shared_engine "5\n10\n" 0 ARGS "2+3" "%0*2")

# One expression per line; CRLF input is fine and the last line needs no line break.
expect(standard_input "5\n10\nerror: calculation at 3\n0\n0\n0.5\n" 1
       INPUT "2+3\r\n%0*2\n1/0\n%0\n%1+%2\nsin(30)")
expect(standard_input_succeeds "2\n" 0 INPUT "1+1\n")
# A blank line is an expression like any other: the engine's answer for an empty text.
expect(blank_line "2\nerror: syntax at 0\n4\n" 1 INPUT "1+1\n\n2+2\n")
expect(empty_input "" 0 INPUT "")

expect(version "velmo-eval ${VERSION}\n" 0 ARGS "--version")

foreach(option --help -h)
  execute_process(COMMAND ${VELMO_EVAL} ${option} "1+1" OUTPUT_VARIABLE help RESULT_VARIABLE code)
  if(NOT code STREQUAL "0" OR NOT help MATCHES "^usage: velmo-eval")
    message(SEND_ERROR "${option}: expected the usage and exit 0, got exit ${code} and\n${help}")
  endif()
endforeach()
