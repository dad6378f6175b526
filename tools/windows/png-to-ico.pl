#!/usr/bin/perl
# Packs PNG pictures into one Windows icon file, each kept as PNG (as Windows Vista and later
# read them): png-to-ico.pl OUTPUT.ico INPUT.png...
use strict;
use warnings;

my ($out, @inputs) = @ARGV;
die "usage: png-to-ico.pl OUTPUT.ico INPUT.png...\n" unless @inputs;

my @images;
for my $input (@inputs) {
    open(my $in, '<:raw', $input) or die "cannot read $input: $!\n";
    local $/;
    my $png = <$in>;
    die "$input is not a PNG picture\n" unless substr($png, 0, 8) eq "\x89PNG\r\n\x1a\n";
    my ($width, $height) = unpack('N2', substr($png, 16, 8));
    die "$input is larger than 256 pixels\n" if $width > 256 || $height > 256;
    push @images, [$width % 256, $height % 256, $png];
}

# The directory: a 6-byte header, then 16 bytes per picture; the pictures follow it.
my $offset = 6 + 16 * @images;
my $ico = pack('v3', 0, 1, scalar @images);
for my $image (@images) {
    my ($width, $height, $png) = @$image;
    $ico .= pack('C4 v2 V2', $width, $height, 0, 0, 1, 32, length $png, $offset);
    $offset += length $png;
}
$ico .= $_->[2] for @images;

open(my $file, '>:raw', $out) or die "cannot write $out: $!\n";
print $file $ico;
close($file) or die "cannot write $out: $!\n";
