# The portable core's sources by layer, for the main build and the fuzzers'
# own build.
set(TOLVANE_CATALOGUE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/../catalogue/RuneTables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../catalogue/DecimalText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../catalogue/LetterCase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../catalogue/Windows1252.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../catalogue/RuneWordCatalogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../catalogue/CatalogueFormat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../catalogue/CatalogueLineReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../catalogue/CatalogueReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../catalogue/BasesFormat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../catalogue/FileOpen.cpp
)
set(TOLVANE_SEARCH_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/../search/SearchQuery.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../search/ResultTexts.cpp
)
set(TOLVANE_PLANNER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/../planner/CubeRecipes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../planner/RuneHoard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../planner/Planner.cpp
)
set(TOLVANE_IMPORTER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/../importer/ImportReport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../importer/GameTable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../importer/TableReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../importer/GameData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../importer/BaseItemTables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../importer/BuiltInEnglish.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../importer/StringTable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../importer/StatSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../importer/StatWording.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../importer/StatText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../importer/PaneFit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../importer/PaneLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../importer/SocketRule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../importer/ItemCategories.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../importer/BaseRecords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../importer/CatalogueImporter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../importer/FolderImport.cpp
)
set(TOLVANE_LINKLOGIC_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/../linklogic/OpenLink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../linklogic/LinkAppearance.cpp
)
set(TOLVANE_CORE_SOURCES ${TOLVANE_CATALOGUE_SOURCES} ${TOLVANE_SEARCH_SOURCES} ${TOLVANE_PLANNER_SOURCES}
                         ${TOLVANE_IMPORTER_SOURCES} ${TOLVANE_LINKLOGIC_SOURCES})
