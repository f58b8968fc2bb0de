// Charting stand-in: the module frame. Its chart types live beside this file.
#pragma once
