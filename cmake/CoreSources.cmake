# The portable core's sources, for the main build and the fuzzer's own build.
set(TOLVANE_CATALOGUE_SEARCH_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/../catalogue/RuneTables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../catalogue/RuneWordCatalogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../catalogue/CatalogueLineReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../catalogue/CatalogueReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../search/SearchQuery.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../search/ResultTexts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../planner/CubeRecipes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../planner/RuneHoard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../planner/Planner.cpp
)
