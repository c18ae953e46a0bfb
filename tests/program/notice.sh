# Sourced, not run: notice_layout PICTURE looks at a picture of the window's
# client area in the notice view. It prints the notice's white page as
# "x y width height", then the number of text lines in each paragraph as the
# page shows them (blank lines part them), then 1 if the lowest line of ink
# touches the page's bottom edge (a line cut off) or 0 if it does not.
notice_layout() {
    local picture=$1 page width height x y
    page=$(convert "$picture" -fill black +opaque white -format '%@' info:)
    IFS='x+' read -r width height x y <<<"$page"
    echo "$x $y $width $height"
    # Each row of the page, inset from its edges, as the share of its pixels
    # that are ink: text lines are runs of inked rows.
    convert "$picture" -crop "$((width - 4))x$((height - 4))+$((x + 2))+$((y + 2))" +repage \
        -colorspace gray -threshold 50% -negate -scale '1x!' -depth 8 txt:- |
        awk -F'[,:() ]+' -v rows=$((height - 4)) '
            NR > 1 { inked[$2] = ($4 > 0) }
            END {
                # A blank row between inked ones is a gap in the ink of one line
                # (a thin stroke under the threshold), not between lines.
                for (row = 1; row < rows - 1; ++row) {
                    if (!inked[row] && inked[row - 1] && inked[row + 1]) { inked[row] = 1 }
                }
                for (row = 0; row < rows; ++row) {
                    if (inked[row] && !inked[row - 1]) { start[++lines] = row }
                    if (inked[row] && !inked[row + 1]) { end[lines] = row }
                    if (end[lines] - start[lines] > tallest) { tallest = end[lines] - start[lines] }
                }
                # A blank line leaves a gap taller than any line of ink.
                count = 1
                for (line = 2; line <= lines; ++line) {
                    if (start[line] - end[line - 1] > tallest) {
                        paragraphs = paragraphs count " "; count = 0
                    }
                    ++count
                }
                print paragraphs count
                print (lines > 0 && end[lines] == rows - 1) ? 1 : 0
            }'
}
