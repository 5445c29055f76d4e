# The standalone host: one shared library behind the declarations of host/, and the command-line program.

find_package(PkgConfig REQUIRED)
pkg_check_modules(HOST_LIBRARIES REQUIRED IMPORTED_TARGET sqlite3 cairo fontconfig zlib libjpeg tomlplusplus)

find_sources(host_sources standalone)
list(FILTER host_sources EXCLUDE REGEX "/standalone/cli/")
add_library(payrollhost SHARED ${host_sources})
target_compile_options(payrollhost PRIVATE ${HOST_OPTIMIZATION} -fno-semantic-interposition)
target_link_options(payrollhost PRIVATE -Wl,-Bsymbolic-functions)
target_link_libraries(payrollhost PRIVATE PkgConfig::HOST_LIBRARIES ${CMAKE_DL_LIBS})

find_sources(cli_sources standalone/cli)
add_executable(payroll-reports ${cli_sources})
# Built as the host is: the check for Ctrl-C that runs before every section goes through the program's own code.
target_compile_options(payroll-reports PRIVATE ${HOST_OPTIMIZATION})
target_link_libraries(payroll-reports PRIVATE payrollhost)

# Times the host's payroll calculation for bench/run.
add_executable(bench-calculation bench/calculation.cpp)
target_link_libraries(bench-calculation PRIVATE payrollhost)
