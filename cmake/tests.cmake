# A GoogleTest program per folder that holds *_test.cpp files (bin/test-<folder>), and the report tests.

find_package(GTest REQUIRED)

find_sources(support_sources tests/support)
add_library(test-support STATIC ${support_sources})
target_link_libraries(test-support PUBLIC payrollhost PkgConfig::HOST_LIBRARIES)

find_sources(runner_sources tests/runner)
list(FILTER runner_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(case-runner STATIC ${runner_sources})
target_link_libraries(case-runner PUBLIC test-support)
add_executable(report-tests tests/runner/main.cpp)
target_link_libraries(report-tests PRIVATE case-runner)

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
# The agreement tests print reports of every family; they build all plug-ins.
add_dependencies(test-agreement plugins)
add_dependencies(test-lifecycle rptAccountingPreview rptPayrollCalculationListing rptThirteenthProvision rptVacationProvision
  rptTerminationNetPay rptCalculatedTerminations
  rptEmployerNoticeWithoutTermination rptResignationWithoutTermination rptResignationFromTermination
  rptDomesticWorkerIncomeStatement rptRevenueBasedInss)
add_dependencies(test-command-line payroll-reports rptEmployeeList rptPayslip rptRegistrationForm
  rptSalaryAdjustmentSimulation rptSalaryChanges rptSefipFile rptVacationSimulation rptVacationReceiptGraphic)
# The termination simulation prints through its statement and, with its TRCT, through the term's own parts.
add_dependencies(test-command-line rptTerminationSimulation rptTerminationStatement rptTRCTSimulation
  rptTRCTContractTerm rptTerminationRatificationTerm rptSimulatedTerminationSummary rptTerminationAnalyticSummary)
target_sources(test-entry PRIVATE entry/kolBaseDllReg.cpp)
# How the program meets Ctrl-C, tested without the program.
target_sources(test-cli PRIVATE standalone/cli/terminal.cpp)
add_dependencies(test-engine rptPayslipBack)
target_link_libraries(test-runner PRIVATE case-runner)
add_dependencies(test-runner rptEmployeeList)
# The accounting posting listing's level keys, tested without their report.
target_sources(test-posting-levels PRIVATE reports/provisions-and-accounting/rptAccountingPosting/posting_levels.cpp)
# The two-column printer of the listings by event, tested without a report.
target_sources(test-event-columns PRIVATE reports/event-listings/two-column/two_column_events.cpp)
# The employer's parts of the intermittent calculation listing, tested without their report.
target_sources(test-employer-parts PRIVATE reports/event-listings/rptIntermittentEventCalculation/employer_parts.cpp)
# The vacation simulation's data modules, tested without their report.
target_sources(test-vacation-modules PRIVATE
  reports/vacation-simulation/rptVacationSimulation/receipt_base.cpp
  reports/vacation-simulation/rptVacationSimulation/vacation_receipt.cpp
  reports/vacation-simulation/rptVacationSimulation/receipt_checks.cpp
  reports/vacation-simulation/rptVacationSimulation/receipt_validation.cpp
  reports/vacation-simulation/rptVacationSimulation/accrual_figures.cpp
  reports/vacation-simulation/rptVacationSimulation/receipt_routines.cpp
  reports/vacation-simulation/rptVacationSimulation/multiple_payments_sql.cpp
  reports/vacation-simulation/rptVacationSimulation/vacation_events.cpp
  reports/vacation-simulation/rptVacationSimulation/receipt_calculation.cpp
  reports/vacation-simulation/rptVacationSimulation/receipt_deletion.cpp
  reports/vacation-simulation/rptVacationSimulation/receipt_saving.cpp
  reports/vacation-simulation/rptVacationSimulation/receipt_defaults.cpp
  reports/vacation-simulation/rptVacationSimulation/receipt_plan.cpp
  reports/vacation-simulation/rptVacationSimulation/receipt_screen.cpp
  reports/vacation-simulation/rptVacationSimulation/receipt_monthly.cpp)
# The walk over the rows of many contracts, tested without a report.
target_sources(test-contract-rows PRIVATE reports/common/contract_rows.cpp)
