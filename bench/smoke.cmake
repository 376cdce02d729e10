# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Simple Dovrant authors

# The benchmarks' smoke run, for CTest: every benchmark once at tiny sizes, then a report from
# the results, which fails when a benchmark failed or a group of figures is missing. It proves
# that the benchmarks build and run; its figures mean nothing.
# Called with -DSTARTUP=... -DPROFILES=... -DLAUNCH=... -DCOMMAND_LINE=... -DREPORT=...
# -DWORK=<scratch dir>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(once --benchmark_repetitions=1 --benchmark_min_time=0.001 --benchmark_format=console
         --benchmark_out_format=json)

function(run_benchmark name)
    execute_process(COMMAND ${ARGN} ${once} --benchmark_out=${WORK}/${name}.json
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${name} failed: ${status}")
    endif()
endfunction()

# Offscreen only: X11 start-up is measured by scripts/bench.sh under xvfb-run.
run_benchmark(startup ${CMAKE_COMMAND} -E env --unset=DISPLAY ${STARTUP} --workdir=${WORK}/startup)
run_benchmark(profiles ${PROFILES} --workdir=${WORK}/profiles --sizes=10,40 --edit=3,10,50)
run_benchmark(launch ${LAUNCH} --workdir=${WORK}/launch --delay=0)
run_benchmark(command_line ${COMMAND_LINE} --workdir=${WORK}/command_line --delay=0)

execute_process(COMMAND ${REPORT} --check --build=smoke --out=${WORK}/benchmarks.md
                        ${WORK}/startup.json ${WORK}/profiles.json ${WORK}/launch.json
                        ${WORK}/command_line.json
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the report found failed or missing benchmarks")
endif()
