# The short forms of the long runs in scripts/long-run: kills, full disks, fuzzing. The faulty servers and the damaged data folder
# are tests of robustness_tests.

# Five kills at random moments on one data folder, and a last run that must finish a level.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
add_test(NAME robustness.FiveKills
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/robustness/kill_runs.py
                 $<TARGET_FILE:zeilgrund-autoplay> ${CMAKE_CURRENT_BINARY_DIR}/kill-runs --kills 5 --seed 3)
set_tests_properties(robustness.FiveKills PROPERTIES TIMEOUT 300)

# One full disk and a read-only folder on one data folder.
add_test(NAME robustness.FullDiskAndReadOnlyFolder
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/robustness/full_disk_runs.py
                 $<TARGET_FILE:zeilgrund-autoplay> ${CMAKE_CURRENT_BINARY_DIR}/full-disk-runs --rounds 1 --levels 1 --seed 2)
set_tests_properties(robustness.FullDiskAndReadOnlyFolder PROPERTIES TIMEOUT 300)

# Each fuzz target over its corpus and a fixed number of mutations. New finds of libFuzzer go to the build folder.
set(fuzz_runs_recipe 3000)
set(fuzz_runs_save 3000)
set(fuzz_runs_preferences 400)
set(fuzz_runs_server_reply 3000)
set(fuzz_runs_cloud_tree 600)
set(fuzz_runs_award_text 3000)
set(fuzz_runs_dictionary_page 3000)
set(fuzz_runs_archive 400)
set(fuzz_runs_backend_request 1000)
foreach(name IN LISTS ZG_FUZZERS)
  set(found ${CMAKE_CURRENT_BINARY_DIR}/fuzz-found/${name})
  add_test(NAME fuzz.${name}
           COMMAND sh -c "mkdir -p \"$1\" && exec \"$0\" -runs=$2 -seed=1 \"$1\" \"$3\""
                   $<TARGET_FILE:${name}_fuzzer> ${found} ${fuzz_runs_${name}} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${name})
  set_tests_properties(fuzz.${name} PROPERTIES TIMEOUT 300)
endforeach()

# The autoplayer's other long runs, each in a short form: endless levels after the last main level, play offline,
# a date far ahead with its events, and faults of the backend among random taps.
function(zg_autoplay_test name)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/autoplay-${name})
  add_test(NAME robustness.${name}
           COMMAND sh -c "rm -rf \"$1\" && shift && exec \"$@\"" _ ${folder}
                   $<TARGET_FILE:zeilgrund-autoplay> --data-dir ${folder} ${ARGN})
  set_tests_properties(robustness.${name} PROPERTIES TIMEOUT 300)
endfunction()
zg_autoplay_test(EndlessLevels --from-level 1000 --levels 0 --endless 3)
zg_autoplay_test(TenLevelsOffline --levels 10 --offline)
zg_autoplay_test(FiveLevelsIn2035 --levels 5 --date 2035-03-17)
zg_autoplay_test(SilentServerAmongRandomTaps --from-level 40 --levels 2 --random-taps 60 --fault silent)
zg_autoplay_test(GarbageFromTheServerAmongRandomTaps --from-level 40 --levels 2 --random-taps 60 --fault garbage)
# Held downloads may keep the client's few connections to the host, and the requests behind them must get on.
zg_autoplay_test(SilentDownloadsAmongRandomTaps --from-level 40 --levels 2 --random-taps 40 --fault silent@common-download)
