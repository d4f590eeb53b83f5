# Fails when the units of one folder include each other in a loop, and names the loop. A unit is a header
# with its source (command_proc.h and command_proc.cpp); it depends on the units of the same folder whose
# headers either file includes by the folder's name ("engine/entry.h"). A folder without loops reads from the
# bottom up: each unit can be understood from the units it includes alone.
#
#     cmake -DFOLDER=/path/to/engine -P tests/layering/unit_loops.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT IS_DIRECTORY "${FOLDER}")
    message(FATAL_ERROR "unit_loops: FOLDER must name a folder of units, not '${FOLDER}'")
endif()
get_filename_component(layer "${FOLDER}" NAME)

file(GLOB files "${FOLDER}/*.h" "${FOLDER}/*.cpp")
set(units "")
foreach(file IN LISTS files)
    get_filename_component(unit "${file}" NAME_WE)
    list(APPEND units ${unit})
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"${layer}/[A-Za-z0-9_]+\\.h\"")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE ".*\"${layer}/([A-Za-z0-9_]+)\\.h\".*" "\\1" included "${line}")
        if(NOT included STREQUAL unit)
            list(APPEND uses_${unit} ${included})
        endif()
    endforeach()
endforeach()
list(REMOVE_DUPLICATES units)
if(NOT units)
    message(FATAL_ERROR "unit_loops: no header or source in ${FOLDER}")
endif()

# Units that include nothing still standing are taken away until none is left, or every unit left includes
# another one left: those stand in a loop, or lead into one.
set(standing ${units})
set(removed TRUE)
while(removed)
    set(removed FALSE)
    set(pass ${standing})
    foreach(unit IN LISTS pass)
        set(free TRUE)
        foreach(used IN LISTS uses_${unit})
            if(used IN_LIST standing)
                set(free FALSE)
                break()
            endif()
        endforeach()
        if(free)
            list(REMOVE_ITEM standing ${unit})
            set(removed TRUE)
        endif()
    endforeach()
endwhile()

if(NOT standing)
    list(LENGTH units count)
    message(STATUS "unit_loops: the ${count} units of ${layer}/ include each other in no loop")
    return()
endif()

# Walk from a unit left standing to one it includes that is still standing, until a unit comes round again.
list(GET standing 0 unit)
set(path "")
while(NOT unit IN_LIST path)
    list(APPEND path ${unit})
    foreach(used IN LISTS uses_${unit})
        if(used IN_LIST standing)
            set(unit ${used})
            break()
        endif()
    endforeach()
endwhile()
list(FIND path ${unit} start)
list(SUBLIST path ${start} -1 loop)
list(APPEND loop ${unit})
list(JOIN loop " -> " shown)
list(LENGTH standing count)
message(FATAL_ERROR "unit_loops: ${layer}/ has a loop of units: ${shown} (${count} units stand in loops or lead "
                    "into them)")
