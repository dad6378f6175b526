#!/usr/bin/perl
# Writes a random pattern file: random-board.pl SEED OUTPUT.quorvel. The rule (the three slider
# positions, 1 to 8), the nine neighbour flags, "Show born blocks", the colour mode and the cells
# (ages 1 to 13 at a random density, the outer ring and the hidden cells included) all come from
# SEED, so a failing case can be made again.
use strict;
use warnings;

my ($seed, $out) = @ARGV;
die "usage: random-board.pl SEED OUTPUT.quorvel\n" unless defined $out;
srand($seed);

my @records = (100, 82, map { 1 + int(rand(8)) } 1 .. 3);
push @records, map { rand() < 0.75 ? 1 : 0 } 1 .. 9;
push @records, map { int(rand(2)) } 1 .. 2;
my $density = 0.05 + rand(0.5);
push @records, map { rand() < $density ? 1 + int(rand(13)) : 0 } 1 .. 106 * 88;

open(my $file, '>:raw', $out) or die "cannot write $out: $!\n";
print $file pack('l<*', @records);
close($file) or die "cannot write $out: $!\n";
