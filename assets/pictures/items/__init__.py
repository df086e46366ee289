"""The drawings of metals, pickaxes and runes. Their tables are in families/."""
