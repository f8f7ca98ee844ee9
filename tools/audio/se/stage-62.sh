# The crash is let ring only to the five-second mark.
fx "$tone" "$out" trim 0 5 fade t 0 5 0.35
