# Tesra.Icon rasterises SVG icons: ours (icons/*.svg) and those given by URL.
target_link_libraries(Tesra PRIVATE Qt6::Svg)
