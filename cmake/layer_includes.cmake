# Includes are written from the source root and name their layer ("fixedpoint/digits.h"), yet no target gets
# the source root as an include directory, where every folder's headers would be found. Each folder instead
# has an include directory of its own in the build tree, holding one link named after the folder that points
# to it. A target adds the directories of its own folders, and a library passes its directory on to what
# links it, so a target finds exactly the folders of the libraries it links: the header of a layer above is
# not found and a wrong-way include fails to build (tests/layering checks that it does).
function(velmora_folder_includes target scope)
    foreach(folder IN LISTS ARGN)
        set(directory ${PROJECT_BINARY_DIR}/folder_includes/${folder})
        file(MAKE_DIRECTORY ${directory})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${directory}/${folder} SYMBOLIC)
        target_include_directories(${target} ${scope} ${directory})
    endforeach()
endfunction()
