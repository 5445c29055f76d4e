# A GoogleTest program per folder that holds *_test.cpp files (bin/test-<folder>), and the report tests.

find_package(GTest REQUIRED)

find_sources(support_sources tests/support)
if(support_sources)
  add_library(test-support STATIC ${support_sources})
  target_link_libraries(test-support PUBLIC payrollhost PkgConfig::HOST_LIBRARIES)
else()
  add_library(test-support INTERFACE)
  target_link_libraries(test-support INTERFACE payrollhost PkgConfig::HOST_LIBRARIES)
endif()

find_sources(runner_sources tests/runner)
if(runner_sources)
  add_executable(report-tests ${runner_sources})
  target_link_libraries(report-tests PRIVATE test-support)
endif()

file(GLOB_RECURSE unit_tests CONFIGURE_DEPENDS entry/*_test.cpp standalone/*_test.cpp tests/*_test.cpp)
foreach(source ${unit_tests})
  file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${source})
  string(REGEX REPLACE "^(standalone/|tests/)?([^/]+)/.*" "test-\\2" target ${path})
  if(NOT TARGET ${target})
    add_executable(${target})
    target_link_libraries(${target} PRIVATE test-support GTest::gtest_main)
  endif()
  target_sources(${target} PRIVATE ${source})
endforeach()

# These units load plug-ins or run the program.
if(TARGET test-agreement)
  foreach(name rptPayslip rptIntermittentPayslip rptPayslipBack rptPayslipListing rptPayrollCalculationListing
      rptPayrollCalculationComplete rptPayrollCalculationSummary rptNetPayListing rptNetPayDifference
      rptSalaryAdjustmentSimulation rptSalaryChanges)
    if(TARGET ${name})
      add_dependencies(test-agreement ${name})
    endif()
  endforeach()
endif()
add_dependencies(test-lifecycle rptPayrollCalculationListing)
if(TARGET rptEmployeeList)
  add_dependencies(test-command-line payroll-reports rptEmployeeList)
endif()
target_sources(test-entry PRIVATE entry/kolBaseDllReg.cpp)
add_dependencies(test-engine rptPayslipBack)
