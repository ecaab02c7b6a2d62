# Passes when the widget probe compiles and its program fails to link: the operations layer
# brings no widget code along.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target probe_operations_widget_compiles
                RESULT_VARIABLE compiled OUTPUT_QUIET ERROR_QUIET)
if(NOT compiled EQUAL 0)
    message(FATAL_ERROR "the widget probe does not compile: the probe is broken")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target probe_operations_widget_links
                RESULT_VARIABLE linked OUTPUT_QUIET ERROR_QUIET)
if(linked EQUAL 0)
    message(FATAL_ERROR "a program linked with the operations layer alone could make a widget")
endif()
