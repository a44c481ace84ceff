# The version text of this build, TAMSU_VERSION_TEXT: "tamsu 0.1", and for a build from a git
# checkout the commit as git describes it when the build is configured, "tamsu 0.1 (648d369)".
# A build from a source archive, or without git, gives the project version alone.
set(TAMSU_VERSION_TEXT "tamsu ${PROJECT_VERSION}")
find_package(Git QUIET)
if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} describe --always --dirty
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE TAMSU_GIT_DESCRIBE OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE describeStatus ERROR_QUIET)
    if(describeStatus EQUAL 0 AND TAMSU_GIT_DESCRIBE MATCHES "^[A-Za-z0-9._+-]+$")
        string(APPEND TAMSU_VERSION_TEXT " (${TAMSU_GIT_DESCRIBE})")
    endif()
endif()
message(STATUS "Version: ${TAMSU_VERSION_TEXT}")
