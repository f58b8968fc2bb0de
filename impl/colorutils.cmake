# OColorUtils forwards to the colour library.
target_link_libraries(CoravelImpl PUBLIC OF6GuiAddons)
