"""What the interface's pictures are drawn with: shapes, materials and motifs."""
