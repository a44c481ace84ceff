# tamsu_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [GUI])
# GoogleTest executables link gtest_main; GUI tests are Qt Test executables and run on the
# offscreen platform. Every test runs from its source folder, so fixtures are found as data/...
function(tamsu_add_test name)
    cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    if(ARG_GUI)
        target_link_libraries(${name} PRIVATE Qt6::Test Qt6::Widgets ${ARG_LIBS})
    else()
        target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main ${ARG_LIBS})
    endif()
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TAMSU_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/data")
endfunction()
