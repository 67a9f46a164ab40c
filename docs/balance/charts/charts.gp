# Draws the simulator's charts: gnuplot charts.gp

reset
set terminal pngcairo size 960,540 font "Noto Sans CJK SC,11" noenhanced
set output "wins.png"
set datafile separator "\t"
set datafile missing "-"
set title "Games won by wilderness and level (careful, 6000 games)"
set grid ytics
set key outside right top
set style data histograms
set style histogram clustered gap 1
set style fill solid 0.85 border -1
set boxwidth 0.9
set ylabel "games won (%)"
set yrange [0:100]
plot for [c=2:4] "wins.dat" using c:xtic(1) title columnhead

reset
set terminal pngcairo size 960,540 font "Noto Sans CJK SC,11" noenhanced
set output "deaths.png"
set datafile separator "\t"
set datafile missing "-"
set title "Causes of death by level (careful, 6000 games)"
set grid ytics
set key outside right top
set style data histograms
set style histogram clustered gap 1
set style fill solid 0.85 border -1
set boxwidth 0.9
set style histogram rowstacked
set ylabel "share of the level's deaths (%)"
set yrange [0:100]
set arrow from graph 0, first 50 to graph 1, first 50 nohead dt 2 lw 2 front
set label "half" at graph 1.01, first 50
plot for [c=2:5] "deaths.dat" using c:xtic(1) title columnhead

reset
set terminal pngcairo size 960,540 font "Noto Sans CJK SC,11" noenhanced
set output "days.png"
set datafile separator "\t"
set datafile missing "-"
set title "Days survived by level, won or lost (careful, 6000 games)"
set grid ytics
set key outside right top
set xlabel "days survived when the game ended"
set ylabel "games (%)"
set yrange [0:*]
set xtics 1
plot for [c=2:4] "days.dat" using 1:c title columnhead with linespoints lw 2 pt 7 ps 0.8

reset
set terminal pngcairo size 1100,560 font "Noto Sans CJK SC,11" noenhanced
set output "actions.png"
set datafile separator "\t"
set datafile missing "-"
set title "Actions used per game by level (careful, 6000 games)"
set grid ytics
set key outside right top
set style data histograms
set style histogram clustered gap 1
set style fill solid 0.85 border -1
set boxwidth 0.9
set ylabel "uses per game"
set yrange [0:*]
set xtics rotate by -35
plot for [c=2:4] "actions.dat" using c:xtic(1) title columnhead

reset
set terminal pngcairo size 1200,720 font "Noto Sans CJK SC,11" noenhanced
set output "vitals-PREPARED.png"
set datafile separator "\t"
set datafile missing "-"
set title ""
set grid ytics
set key outside right top
set multiplot layout 2,3 title "Vital stats over the game days, PREPARED (careful, 2000 games): the line is the median, the band p10-p90 of the games still going"
set yrange [0:100]
set xrange [0:*]
set xlabel "days survived"
set ylabel "% of the maximum"
unset key
set title "condition"
plot "vitals-PREPARED.dat" using 2:5:6 with filledcurves fc rgb "#7fa7d9" fs transparent solid 0.45 title "p10-p90", "" using 2:4 with lines lw 2 lc rgb "#17407a" title "median"
set title "body heat"
plot "vitals-PREPARED.dat" using 2:8:9 with filledcurves fc rgb "#7fa7d9" fs transparent solid 0.45 title "p10-p90", "" using 2:7 with lines lw 2 lc rgb "#17407a" title "median"
set title "energy"
plot "vitals-PREPARED.dat" using 2:11:12 with filledcurves fc rgb "#7fa7d9" fs transparent solid 0.45 title "p10-p90", "" using 2:10 with lines lw 2 lc rgb "#17407a" title "median"
set title "stamina"
plot "vitals-PREPARED.dat" using 2:14:15 with filledcurves fc rgb "#7fa7d9" fs transparent solid 0.45 title "p10-p90", "" using 2:13 with lines lw 2 lc rgb "#17407a" title "median"
set title "hydration"
plot "vitals-PREPARED.dat" using 2:17:18 with filledcurves fc rgb "#7fa7d9" fs transparent solid 0.45 title "p10-p90", "" using 2:16 with lines lw 2 lc rgb "#17407a" title "median"
set title "calories"
plot "vitals-PREPARED.dat" using 2:20:21 with filledcurves fc rgb "#7fa7d9" fs transparent solid 0.45 title "p10-p90", "" using 2:19 with lines lw 2 lc rgb "#17407a" title "median"
unset multiplot

reset
set terminal pngcairo size 1200,720 font "Noto Sans CJK SC,11" noenhanced
set output "vitals-SURVIVOR.png"
set datafile separator "\t"
set datafile missing "-"
set title ""
set grid ytics
set key outside right top
set multiplot layout 2,3 title "Vital stats over the game days, SURVIVOR (careful, 2000 games): the line is the median, the band p10-p90 of the games still going"
set yrange [0:100]
set xrange [0:*]
set xlabel "days survived"
set ylabel "% of the maximum"
unset key
set title "condition"
plot "vitals-SURVIVOR.dat" using 2:5:6 with filledcurves fc rgb "#7fa7d9" fs transparent solid 0.45 title "p10-p90", "" using 2:4 with lines lw 2 lc rgb "#17407a" title "median"
set title "body heat"
plot "vitals-SURVIVOR.dat" using 2:8:9 with filledcurves fc rgb "#7fa7d9" fs transparent solid 0.45 title "p10-p90", "" using 2:7 with lines lw 2 lc rgb "#17407a" title "median"
set title "energy"
plot "vitals-SURVIVOR.dat" using 2:11:12 with filledcurves fc rgb "#7fa7d9" fs transparent solid 0.45 title "p10-p90", "" using 2:10 with lines lw 2 lc rgb "#17407a" title "median"
set title "stamina"
plot "vitals-SURVIVOR.dat" using 2:14:15 with filledcurves fc rgb "#7fa7d9" fs transparent solid 0.45 title "p10-p90", "" using 2:13 with lines lw 2 lc rgb "#17407a" title "median"
set title "hydration"
plot "vitals-SURVIVOR.dat" using 2:17:18 with filledcurves fc rgb "#7fa7d9" fs transparent solid 0.45 title "p10-p90", "" using 2:16 with lines lw 2 lc rgb "#17407a" title "median"
set title "calories"
plot "vitals-SURVIVOR.dat" using 2:20:21 with filledcurves fc rgb "#7fa7d9" fs transparent solid 0.45 title "p10-p90", "" using 2:19 with lines lw 2 lc rgb "#17407a" title "median"
unset multiplot

reset
set terminal pngcairo size 1200,720 font "Noto Sans CJK SC,11" noenhanced
set output "vitals-EXTREME.png"
set datafile separator "\t"
set datafile missing "-"
set title ""
set grid ytics
set key outside right top
set multiplot layout 2,3 title "Vital stats over the game days, EXTREME (careful, 2000 games): the line is the median, the band p10-p90 of the games still going"
set yrange [0:100]
set xrange [0:*]
set xlabel "days survived"
set ylabel "% of the maximum"
unset key
set title "condition"
plot "vitals-EXTREME.dat" using 2:5:6 with filledcurves fc rgb "#7fa7d9" fs transparent solid 0.45 title "p10-p90", "" using 2:4 with lines lw 2 lc rgb "#17407a" title "median"
set title "body heat"
plot "vitals-EXTREME.dat" using 2:8:9 with filledcurves fc rgb "#7fa7d9" fs transparent solid 0.45 title "p10-p90", "" using 2:7 with lines lw 2 lc rgb "#17407a" title "median"
set title "energy"
plot "vitals-EXTREME.dat" using 2:11:12 with filledcurves fc rgb "#7fa7d9" fs transparent solid 0.45 title "p10-p90", "" using 2:10 with lines lw 2 lc rgb "#17407a" title "median"
set title "stamina"
plot "vitals-EXTREME.dat" using 2:14:15 with filledcurves fc rgb "#7fa7d9" fs transparent solid 0.45 title "p10-p90", "" using 2:13 with lines lw 2 lc rgb "#17407a" title "median"
set title "hydration"
plot "vitals-EXTREME.dat" using 2:17:18 with filledcurves fc rgb "#7fa7d9" fs transparent solid 0.45 title "p10-p90", "" using 2:16 with lines lw 2 lc rgb "#17407a" title "median"
set title "calories"
plot "vitals-EXTREME.dat" using 2:20:21 with filledcurves fc rgb "#7fa7d9" fs transparent solid 0.45 title "p10-p90", "" using 2:19 with lines lw 2 lc rgb "#17407a" title "median"
unset multiplot

reset
set terminal pngcairo size 1200,520 font "Noto Sans CJK SC,11" noenhanced
set output "strategies.png"
set datafile separator "\t"
set datafile missing "-"
set title ""
set grid ytics
set key outside right top
set style data histograms
set style histogram clustered gap 1
set style fill solid 0.85 border -1
set boxwidth 0.9
set multiplot layout 1,2 title "The strategies side by side (6000 games each)"
set title "games won (%)"
set yrange [0:100]
set key outside bottom center horizontal reverse Left
plot for [c=2:4] "strategies.dat" using c:xtic(1) title columnhead
set title "median days survived"
set yrange [0:*]
set offsets 0, 0, graph 0.1, 0
plot for [c=5:7] "strategies.dat" using c:xtic(1) title columnhead
unset multiplot
