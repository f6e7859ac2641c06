# Writes a compressed manual page for a command-line program from its --help text, so the page
# never drifts from the program.
#   cmake -DPROGRAM=path -DNAME=vorlanectl -DSUMMARY="..." -DDATE=YYYY-MM-DD -DVERSION=x
#         -DOUTPUT=path/NAME.1.gz -P manpage.cmake
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE result
                ENCODING UTF-8)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help failed: ${result}")
endif()
string(REPLACE "${PROGRAM}" "${NAME}" help "${help}")
# Roff: backslashes doubled, and a line must not start with a control character.
string(REPLACE "\\" "\\e" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
string(TOUPPER "${NAME}" title)
set(others vorlane vorlanectl vorlane-drivesim)
list(REMOVE_ITEM others "${NAME}")
list(TRANSFORM others PREPEND ".BR ")
list(TRANSFORM others APPEND " (1)")
list(JOIN others ",\n" see_also)
set(page ".TH ${title} 1 \"${DATE}\" \"Vorlane ${VERSION}\" \"User Commands\"
.SH NAME
${NAME} \\- ${SUMMARY}
.SH DESCRIPTION
The text below is what
.B ${NAME} \\-\\-help
prints.
.PP
.nf
${help}.fi
.SH SEE ALSO
${see_also}")
string(REGEX REPLACE "\\.gz$" "" plain "${OUTPUT}")
file(WRITE "${plain}" "${page}")
execute_process(COMMAND gzip -9nf "${plain}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "gzip failed for ${plain}")
endif()
