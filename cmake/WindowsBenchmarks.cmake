# Benchmarks under Wine: start-up and memory against a bare dialog program,
# the search on screen against a bare list view, the planner window's refresh
# against a bare list view and its following of the game's writes against
# two seconds. Run by scripts/bench.sh.

add_executable(planner_benchmark bench/win/PlannerRefreshBenchmark.cpp)
target_link_libraries(planner_benchmark PRIVATE tolvane_planwin)

add_executable(planner_follow_benchmark bench/win/PlannerFollowBenchmark.cpp)
target_link_libraries(planner_follow_benchmark PRIVATE tolvane_planwin)

add_executable(bare_dialog WIN32 bench/win/BareDialog.cpp ${TOLVANE_RESOURCES})
target_link_libraries(bare_dialog PRIVATE comctl32)

add_executable(startup_benchmark bench/win/StartupBenchmark.cpp)
target_include_directories(startup_benchmark PRIVATE tests/win)
target_link_libraries(startup_benchmark PRIVATE psapi)

add_executable(search_benchmark bench/win/SearchScreenBenchmark.cpp tests/win/WinTestSupport.cpp ${TOLVANE_RESOURCES})
target_include_directories(search_benchmark PRIVATE tests/win)
target_link_libraries(search_benchmark PRIVATE tolvane_app)
target_compile_definitions(search_benchmark PRIVATE TOLVANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
target_link_options(search_benchmark PRIVATE "SHELL:-Xlinker --stack -Xlinker 0x100000,0x1000")
