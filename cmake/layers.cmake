# oreholm_layer(<folder> [ON <layer>...] [EXCEPT <regex>])
#
# Makes the library oreholm_<folder> from src/<folder>. Its headers are reached as "<folder>/x.h" through an
# include directory that holds this folder alone, so a layer sees only the layers it stands on.
function(oreholm_layer folder)
    cmake_parse_arguments(ARG "" "EXCEPT" "ON" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp")
    if(ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "${ARG_EXCEPT}")
    endif()

    set(include_root "${PROJECT_BINARY_DIR}/layers/${folder}")
    file(MAKE_DIRECTORY "${include_root}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${folder}" "${include_root}/${folder}" SYMBOLIC)

    add_library(oreholm_${folder} STATIC ${sources})
    target_include_directories(oreholm_${folder} PUBLIC "${include_root}")
    list(TRANSFORM ARG_ON PREPEND oreholm_)
    target_link_libraries(oreholm_${folder} PUBLIC ${ARG_ON})
endfunction()
