# torvale-listbench: the list windows' search, opening, find and result list on a large archive, and
# the search window itself.
add_executable(torvale-listbench ListBench.cpp SqliteMirror.cpp SqliteMirror.h)
target_link_libraries(torvale-listbench PRIVATE torvale_benchgen torvale_lists torvale_workorders Qt6::Test benchmark::benchmark SQLite::SQLite3
    torvale_options)
set_target_properties(torvale-listbench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
