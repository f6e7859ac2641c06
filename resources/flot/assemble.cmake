# Assembles the graph page's script folder from the pinned npm packages.
#   cmake -DMODULES=<node_modules> -DSTYLE=<plotlayout.css> -DOUT=<folder> -P assemble.cmake
# jquery.flot.js is flot's core with the drag events that its selection plug-in listens to;
# selection and resize stay separate files, loaded once each by the page (as do the time axis
# and the axis labels of the readings chart).
foreach(var MODULES STYLE OUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "assemble.cmake: ${var} not set")
  endif()
endforeach()

set(flot ${MODULES}/flot)
set(core_parts
  ${flot}/lib/jquery.event.drag.js
  ${flot}/source/jquery.canvaswrapper.js
  ${flot}/source/jquery.colorhelpers.js
  ${flot}/source/jquery.flot.js
  ${flot}/source/jquery.flot.saturated.js
  ${flot}/source/jquery.flot.browser.js
  ${flot}/source/jquery.flot.drawSeries.js
  ${flot}/source/jquery.flot.uiConstants.js
  ${flot}/source/jquery.flot.legend.js)

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/css ${OUT}/examples)
file(WRITE ${OUT}/jquery.flot.js "")
foreach(part ${core_parts})
  file(READ ${part} text)
  file(APPEND ${OUT}/jquery.flot.js "${text}\n")
endforeach()
file(COPY_FILE ${MODULES}/jquery/dist/jquery.min.js ${OUT}/jquery.js)
file(COPY_FILE ${flot}/source/jquery.flot.selection.js ${OUT}/jquery.flot.selection.js)
file(COPY_FILE ${flot}/source/jquery.flot.resize.js ${OUT}/jquery.flot.resize.js)
# The readings chart's time axis and axis names.
file(COPY_FILE ${flot}/source/jquery.flot.time.js ${OUT}/jquery.flot.time.js)
file(COPY_FILE ${flot}/source/jquery.flot.axislabels.js ${OUT}/jquery.flot.axislabels.js)
file(COPY_FILE ${flot}/LICENSE.txt ${OUT}/LICENSE-flot.txt)
file(COPY_FILE ${MODULES}/jquery/LICENSE.txt ${OUT}/LICENSE-jquery.txt)
file(COPY_FILE ${STYLE} ${OUT}/css/plotlayout.css)
