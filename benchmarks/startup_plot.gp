# Draws the start-up benchmark's figures: time from exec to the mapped window, and the resident and
# proportional set sizes 1 s later, one bar group per program. benchmarks/startup.py calls it with
# data (its TSV file), output (the PNG) and heading (the title with the date and the machine).
set terminal pngcairo size 1100,520 font "Liberation Sans,10"
set output output
set datafile separator "\t"
set style data histograms
set style fill solid 0.85 border -1
set boxwidth 0.8
set grid ytics
set yrange [0:*]
set xtics rotate by -35 nomirror
set key top left Left reverse samplen 2
set offsets 0, 0, graph 0.08, 0
set multiplot layout 1,2 title heading font ",12"

set title "Start-up: exec until the window is mapped"
set ylabel "milliseconds (median)"
set style histogram clustered gap 1
plot data using 2:xtic(1) title "start-up" linecolor rgb "#3465a4", \
     '' using 0:2:(sprintf("%.0f", $2)) with labels offset 0,0.7 notitle

set title "Memory 1 s after the map"
set ylabel "MiB (median)"
plot data using 3:xtic(1) title "RSS" linecolor rgb "#cc0000", \
     '' using 4 title "PSS" linecolor rgb "#f57900", \
     '' using ($0 - 0.2):3:(sprintf("%.1f", $3)) with labels offset 0,0.7 font ",7" notitle
unset multiplot
