# tamsu_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [GUI] [CLI])
# GoogleTest executables link gtest_main; GUI tests are Qt Test executables and run on the
# offscreen platform, on a screen of a desktop monitor's size (tests/support/offscreen_screen.json:
# the windows open at their design sizes there; a laptop's screen is checked through
# DesignForm::FitInto). CLI tests get the path of the built tamsu-cli as TAMSU_CLI_PATH (see
# tests/support/cli_runner.h). Every test runs from its source folder, so fixtures are found
# as data/..., and TAMSU_TEST_DATA names that folder.
function(tamsu_add_test name)
    cmake_parse_arguments(ARG "GUI;CLI" "" "SOURCES;LIBS" ${ARGN})
    if(ARG_GUI)
        # The base class of the window tests has slots of its own for moc.
        list(APPEND ARG_SOURCES ${PROJECT_SOURCE_DIR}/tests/support/window_test.h)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    if(ARG_GUI)
        target_link_libraries(${name} PRIVATE Qt6::Test Qt6::Widgets tamsu_toolkit ${ARG_LIBS})
    else()
        target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main ${ARG_LIBS})
    endif()
    if(ARG_CLI)
        target_link_libraries(${name} PRIVATE Qt6::Core)
        target_compile_definitions(${name} PRIVATE TAMSU_CLI_PATH="$<TARGET_FILE:tamsu-cli>")
        add_dependencies(${name} tamsu-cli)
    endif()
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/tests/support/offscreen_screen.json;TAMSU_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/data")
endfunction()
