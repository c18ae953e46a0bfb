# Renders the program's icon as PNGs, one per size, from data/wexo4.svg, or from
# data/icons/wexo4-N.svg where a size has a drawing of its own.
# Usage: cmake -DRSVG_CONVERT=... -DSOURCE_DIR=... -DOUTPUT_DIR=... "-DSIZES=16;22;..." -P RenderIcons.cmake
foreach(size IN LISTS SIZES)
    set(drawing ${SOURCE_DIR}/data/wexo4.svg)
    if(EXISTS ${SOURCE_DIR}/data/icons/wexo4-${size}.svg)
        set(drawing ${SOURCE_DIR}/data/icons/wexo4-${size}.svg)
    endif()
    execute_process(COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} ${drawing} -o ${OUTPUT_DIR}/wexo4-${size}.png
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
