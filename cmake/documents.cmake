# The program's documents, encoded into god/ beside the program at build time.
