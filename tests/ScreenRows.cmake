# What the screen table's rows need, built without GoogleTest, for the table's test program and the
# screen fuzz targets alike (tests/CMakeLists.txt and fuzz/CMakeLists.txt include this file):
#   qzsupportcore  the files of tests/support that use no test framework;
#   qzscreenrows   the rows (Rows*.cpp), the omissions, the table and the stage. An object library,
#                  so that every block of rows is linked and registers itself.
set(QZ_TESTS_DIR ${CMAKE_CURRENT_LIST_DIR})

# The harness files built on GoogleTest (fixtures, prompts, pictures, the test main).
set(QZ_SUPPORT_GTEST_FILES EngineFixture.cpp FightResources.cpp GameDataFixture.cpp GameScreenFixture.cpp
    PictureCheck.cpp Prompts.cpp TestMain.cpp WidgetFixture.cpp)
file(GLOB QZ_SUPPORT_CORE_SOURCES CONFIGURE_DEPENDS ${QZ_TESTS_DIR}/support/*.cpp)
set(QZ_SUPPORT_GTEST_SOURCES "")
foreach(f ${QZ_SUPPORT_GTEST_FILES})
  list(REMOVE_ITEM QZ_SUPPORT_CORE_SOURCES ${QZ_TESTS_DIR}/support/${f})
  list(APPEND QZ_SUPPORT_GTEST_SOURCES ${QZ_TESTS_DIR}/support/${f})
endforeach()
add_library(qzsupportcore STATIC ${QZ_SUPPORT_CORE_SOURCES})
target_include_directories(qzsupportcore PUBLIC ${QZ_TESTS_DIR})
target_link_libraries(qzsupportcore PUBLIC qzgame)
# The shipped resources (layouts of the toolkit's windows) that tests copy into their temp trees.
target_compile_definitions(qzsupportcore PUBLIC QZ_RESOURCES_DIR="${CMAKE_SOURCE_DIR}/resources")

file(GLOB QZ_SCREEN_ROW_SOURCES CONFIGURE_DEPENDS ${QZ_TESTS_DIR}/Game/Screens/Rows*.cpp)
foreach(f Omissions.cpp ScreenTable.cpp ScreenStage.cpp)
  list(APPEND QZ_SCREEN_ROW_SOURCES ${QZ_TESTS_DIR}/Game/Screens/${f})
endforeach()
add_library(qzscreenrows OBJECT EXCLUDE_FROM_ALL ${QZ_SCREEN_ROW_SOURCES})
target_include_directories(qzscreenrows PUBLIC ${QZ_TESTS_DIR}/Game/Screens)
target_link_libraries(qzscreenrows PUBLIC qzsupportcore)
